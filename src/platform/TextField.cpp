/*
 * Lays parsed HTML out as lines at heights worked out from font sizes alone. A new text or colour
 * runs the whole layout again: each block becomes one QTextLayout, kept for drawing, and its lines
 * are recorded with their boxes. All blocks share one list of lines, whose last entry tells where
 * the next line goes, so blocks must be laid out in order.
 */
#include "platform/TextField.h"

#include "platform/Fonts.h"

#include <QPainter>

namespace {

// All three in proportion to the font size.
constexpr qreal LineHeight = 1.136;
constexpr qreal Baseline = 0.88;
// Italic letters lean out of their advance, and accented capitals out of their line.
constexpr qreal Overhang = 0.3;

// Takes the largest size among the runs that touch the line. A line without text touches none, so
// there every run counts, even an empty one.
int largestSize(const QTextLine &line, const QList<QTextLayout::FormatRange> &ranges)
{
    int size = 0;
    for (const auto &range : ranges) {
        const bool isOnLine = range.start < line.textStart() + line.textLength() &&
                              range.start + range.length > line.textStart();
        if (isOnLine || line.textLength() == 0)
            size = std::max(size, range.format.font().pixelSize());
    }
    return size;
}

} // namespace

TextField::TextField(Format format) : m_format(std::move(format)) {}

void TextField::setHtml(const QString &html)
{
    if (html == m_html)
        return;
    m_html = html;
    layOut();
}

void TextField::setColor(QColor color)
{
    m_format.base.color = color;
    for (Style &style : m_format.classes)
        style.color = color;
    // The colours sit in the layouts' formats, so they change only by a new layout.
    layOut();
}

QRectF TextField::ownBounds() const
{
    return {0, 0, qreal(m_format.width), m_extent.height()};
}

QRectF TextField::inkBounds() const
{
    return m_extent.marginsAdded(QMarginsF() + Overhang * m_format.base.size);
}

void TextField::draw(QPainter &painter) const
{
    for (const auto &block : m_blocks)
        block->draw(&painter, {});
}

TextField::Style TextField::styleOf(const QStringList &classes) const
{
    Style style = m_format.base;
    // The classes run from outermost to innermost, so the innermost setting wins; an unknown name
    // changes nothing.
    for (const QString &className : classes) {
        const Style own = m_format.classes.value(className);
        if (!own.face.isEmpty())
            style.face = own.face;
        if (own.size > 0)
            style.size = own.size;
        if (own.color.isValid())
            style.color = own.color;
    }
    return style;
}

void TextField::layOut()
{
    aboutToChange();
    m_blocks.clear();
    m_lines.clear();
    for (const Markup::Block &block : Markup::parse(m_html))
        layOutBlock(block);

    m_extent = {};
    for (const Line &line : m_lines)
        m_extent |= line.rect;
}

void TextField::layOutBlock(const Markup::Block &block)
{
    QString text;
    QList<QTextLayout::FormatRange> ranges;
    for (const Markup::Run &run : block) {
        const Style style = styleOf(run.classes);
        QTextCharFormat format;
        format.setFont(Fonts::italic(style.face, style.size));
        format.setFontUnderline(m_format.isUnderlined);
        format.setForeground(style.color);
        // The run starts at the text's present length, so this comes before the append.
        ranges.append({int(text.size()), int(run.text.size()), format});
        text += run.text;
    }

    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    QTextLayout &layout = *m_blocks.emplace_back(
        std::make_unique<QTextLayout>(text, Fonts::italic(m_format.base.face, m_format.base.size)));
    layout.setCacheEnabled(true);
    layout.setTextOption(option);
    layout.setFormats(ranges);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so the size and natural width are read
        // after it.
        line.setLineWidth(m_format.width);
        const qreal size = largestSize(line, ranges);
        const qreal width = line.naturalTextWidth();
        const qreal left = m_format.isCentred ? (m_format.width - width) / 2 : 0;
        const qreal top = m_lines.empty() ? 0 : m_lines.back().rect.bottom() + m_format.leading;

        // At size 20 the baseline lies 17.6 below the top and the box is 22.72 high; with a
        // leading of 4 the next line starts at 26.72.
        line.setPosition({left, top + Baseline * size - line.ascent()});
        m_lines.push_back({{left, top, width, LineHeight * size},
                           text.sliced(line.textStart(), line.textLength())});
    }
    layout.endLayout();
}
