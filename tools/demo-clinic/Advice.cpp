#include "demo-clinic/Advice.h"

#include <regex>

namespace {

/// What an answer code says, as far as the rules below care.
struct Patient
{
    bool hasOwnEggs;
    bool isOver42;
    bool suitsInsemination;
    bool hasPartnerSperm;
    bool hasFewSperm;
};

struct Rule
{
    int treatment;
    int euros;
    int pounds;
    bool (*applies)(Patient);
};

// From the simplest treatment on. No patient meets more than two, and every patient at least one.
constexpr Rule Rules[] = {
    // Insemination with the partner's semen, or a donor's.
    {13, 990, 860,
     [](Patient p) { return p.suitsInsemination && p.hasPartnerSperm && !p.hasFewSperm; }},
    {12, 1490, 1290, [](Patient p) { return p.suitsInsemination && !p.hasPartnerSperm; }},
    // IVF with her own eggs.
    {6, 4650, 4050, [](Patient p) { return p.hasOwnEggs && p.hasPartnerSperm; }},
    {10, 5090, 4430, [](Patient p) { return p.hasOwnEggs && !p.hasPartnerSperm; }},
    // IVF with donated eggs.
    {3, 7250, 6300, [](Patient p) { return (!p.hasOwnEggs || p.isOver42) && p.hasPartnerSperm; }},
    {4, 7690, 6690, [](Patient p) { return (!p.hasOwnEggs || p.isOver42) && !p.hasPartnerSperm; }},
};

enum { MalePartner = 1 };
enum { Under43 = 1, Over45 = 4 };
enum { OvarianInsufficiency = 1, TubalLigation = 2 };
enum { FewSperm = 1, NoSperm = 2, Vasectomy = 4 };

std::optional<Patient> readCode(const std::string &code)
{
    // Family situation, age band, her conditions (0 to 8) and his (0 to 32).
    static const std::regex pattern(R"(([124])-([124])-([0-8])(?:-([12]?\d|3[0-2]))?)");
    std::smatch part;
    if (!std::regex_match(code, part, pattern))
        return std::nullopt;
    const bool hasMalePartner = std::stoi(part[1]) == MalePartner;
    if (hasMalePartner != part[4].matched)
        return std::nullopt;

    const int age = std::stoi(part[2]);
    const int hers = std::stoi(part[3]);
    const int his = hasMalePartner ? std::stoi(part[4]) : 0;
    return Patient{
        .hasOwnEggs = age != Over45 && !(hers & OvarianInsufficiency),
        .isOver42 = age != Under43,
        .suitsInsemination = age == Under43 && !(hers & (OvarianInsufficiency | TubalLigation)),
        .hasPartnerSperm = hasMalePartner && !(his & (NoSperm | Vasectomy)),
        .hasFewSperm = (his & FewSperm) != 0,
    };
}

} // namespace

std::optional<std::string> adviceFor(const std::string &code)
{
    const auto patient = readCode(code);
    if (!patient)
        return std::nullopt;

    std::string records;
    for (const Rule &rule : Rules) {
        if (!rule.applies(*patient))
            continue;
        records += records.empty() ? "" : ",";
        records += R"({"idtratamiento":)" + std::to_string(rule.treatment) + R"(,"EUR":)" +
                   std::to_string(rule.euros) + R"(,"GBP":)" + std::to_string(rule.pounds) + "}";
    }
    return R"({"tratamientos":{"tratamiento":[)" + records + "]}}";
}
