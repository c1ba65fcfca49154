/*
 * Turns the service's JSON text into labels, prices and table indexes, or into nothing. Parsing
 * checks from the outside in: the document, the list, its length, then each record. The numbers in
 * a record pass through wholeNumber, and each refusal goes through malformed, which logs the
 * reason and gives the empty result to return.
 */
#include "tulvia/components/logic/webservice/Reply.h"

#include "tulvia/models/ResultsData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// A number, or a text that reads as one, cut toward zero; nothing unless that is 0 to `largest`.
std::optional<int> wholeNumber(const QJsonValue &value, int largest)
{
    bool isNumber = value.isDouble();
    const double number =
        value.isString() ? value.toString().toDouble(&isNumber) : value.toDouble();
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. "12.9" gives 12, while -0.5 is refused although it would cut to 0.
    if (isNumber && number >= 0 && std::trunc(number) <= largest)
        return int(number);
    return std::nullopt;
}

std::nullopt_t malformed(const char *reason)
{
    qWarning("The clinic's reply is malformed: %s", reason);
    return std::nullopt;
}

} // namespace

std::optional<Reply> Reply::parse(const QString &json, const QString &currency)
{
    const auto &table = ResultsData::treatmentsTab;

    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (document.isNull())
        return malformed("it is not JSON");
    // A missing level yields an undefined value, not an error, so the one array test covers both
    // keys. An empty list passes and gives a reply without entries.
    const QJsonValue list = document[u"tratamientos"][u"tratamiento"];
    if (!list.isArray())
        return malformed("it holds no list of treatments");
    const QJsonArray records = list.toArray();
    if (records.size() > std::ssize(table))
        return malformed("it holds more treatments than there are");

    Reply reply;
    for (const QJsonValue record : records) {
        const auto index = wholeNumber(record[u"idtratamiento"], int(table.size()) - 1);
        if (!index)
            return malformed("a record names no known treatment");
        const auto price = wholeNumber(record[currency], std::numeric_limits<int>::max());
        if (!price)
            return malformed("a record has no usable price");

        reply.entries.push_back({table[*index].labelID, *price, ResultsData::getID(*index)});
        reply.indexes.append(QString::number(*index));
        // One treatment with the flag is enough to set it for the whole reply.
        reply.usesDonatedEggs |= table[*index].usesDonatedEggs;
    }
    return reply;
}
