/*
 * Splits HTML into blocks of runs with a regular expression rather than a tree. The parse function
 * walks the tags in order and hands the text between them, then each tag, to a Parser, which keeps
 * the unfinished block and a stack of the open elements' classes. Tags it doesn't know vanish,
 * while their contents pass through as text.
 */
#include "platform/Markup.h"

#include <QRegularExpression>

#include <utility>

using namespace Qt::StringLiterals;

namespace Markup {
namespace {

// "&amp;" comes last, so that what it yields is not read as an entity again.
constexpr std::pair<QStringView, char16_t> Entities[] = {
    {u"&lt;", u'<'},    {u"&gt;", u'>'},        {u"&quot;", u'"'},
    {u"&apos;", u'\''}, {u"&nbsp;", u'\u00A0'}, {u"&amp;", u'&'},
};

QString decoded(QString text)
{
    text.replace(u'\n', u' ');
    if (text.contains(u'&')) {
        for (const auto &[entity, character] : Entities)
            text.replace(entity.toString(), QChar(character));
    }
    return text;
}

class Parser
{
public:
    void text(const QString &text)
    {
        // Blank text never starts a block, so line breaks between paragraphs add nothing. It is
        // judged before decoding: a lone nbsp entity counts as text.
        const bool isBetweenBlocks = m_block.empty() && text.trimmed().isEmpty();
        if (!text.isEmpty() && !isBetweenBlocks)
            m_block.push_back({decoded(text), m_classes});
    }

    void tag(const QString &name, bool isClosing, const QString &attributes)
    {
        static const QRegularExpression classAttribute(uR"(\bclass\s*=\s*(["'])(.*?)\1)"_s);

        if (name == u"br" && !isClosing)
            endBlock();
        if (name != u"p" && name != u"span")
            return;
        // Ends the block before the class stack changes, so that an empty p gives a blank line
        // with its own classes.
        if (name == u"p" && (isClosing || !m_block.empty()))
            endBlock();

        if (!isClosing) {
            // An element without a class still pushes an empty name, since its closing tag will
            // pop one.
            m_classes.append(classAttribute.match(attributes).captured(2));
            if (attributes.endsWith(u'/'))
                tag(name, true, {});
        } else if (!m_classes.isEmpty()) {
            m_classes.removeLast();
        }
    }

    std::vector<Block> finish()
    {
        if (!m_block.empty())
            endBlock();
        return std::move(m_blocks);
    }

private:
    void endBlock()
    {
        if (m_block.empty())
            m_block.push_back({{}, m_classes});
        m_blocks.push_back(std::exchange(m_block, {}));
    }

    std::vector<Block> m_blocks;
    Block m_block;
    QStringList m_classes;
};

} // namespace

std::vector<Block> parse(const QString &html)
{
    static const QRegularExpression tagPattern(uR"(<(/?)([A-Za-z]\w*)([^>]*)>)"_s);

    Parser parser;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &tag : tagPattern.globalMatch(html)) {
        parser.text(html.sliced(done, tag.capturedStart() - done));
        parser.tag(tag.captured(2).toLower(), tag.capturedLength(1) > 0, tag.captured(3));
        done = tag.capturedEnd();
    }
    parser.text(html.sliced(done));
    return parser.finish();
}

} // namespace Markup
