#include "core/batchso2inputs.h"

#include "core/decimaldigits.h"
#include "core/numbertext.h"

#include <map>
#include <stdexcept>

namespace orvelo {

namespace {

std::string Number(Extended value) {
    return FormatSignificant(value, 18, '.');
}

std::string AgentText(int agent) {
    if (agent == CampdenAgent)
        return "campden";
    if (agent == SolutionAgent)
        return "solution";
    return std::to_string(agent);
}

std::optional<int> AgentFrom(const std::string& text) {
    if (text == "campden")
        return CampdenAgent;
    if (text == "solution")
        return SolutionAgent;
    if (text.size() == 1 && text[0] >= '0' && text[0] < char('0' + AgentCount))
        return text[0] - '0';
    return std::nullopt;
}

std::map<std::string, std::string> Pairs(const std::string& text) {
    std::map<std::string, std::string> pairs;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string pair = text.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals != std::string::npos)
            pairs[pair.substr(0, equals)] = pair.substr(equals + 1);
        start = end + 1;
    }
    return pairs;
}

} // namespace

std::string BatchSo2InputsText(const BatchSo2Request& r) {
    const std::pair<const char*, std::string> pairs[] = {
        {"litres", Number(r.litres)},
        {"current", Number(r.current)},
        {"target", r.molecularTarget ? "molecular" : "free"},
        {"freeTarget", Number(r.freeTarget)},
        {"molecular", Number(r.molecular)},
        {"ph", Number(r.ph)},
        {"alcohol", Number(r.alcohol)},
        {"celsius", Number(r.celsius)},
        {"agent", AgentText(r.agent)},
        {"salt", r.salt == CampdenSalt::Sodium ? "sodium" : "potassium"},
        {"tabletGrams", Number(r.tabletGrams)},
        {"solutionPercent", Number(r.solutionPercent)}};
    std::string text;
    for (const auto& [key, value] : pairs) {
        if (!text.empty())
            text += ';';
        text += std::string(key) + '=' + value;
    }
    return text;
}

std::optional<BatchSo2Request> ReadBatchSo2Inputs(const std::string& text) {
    const auto pairs = Pairs(text);
    BatchSo2Request r;
    const std::pair<const char*, Extended*> numbers[] = {{"litres", &r.litres},
                                                         {"current", &r.current},
                                                         {"freeTarget", &r.freeTarget},
                                                         {"molecular", &r.molecular},
                                                         {"ph", &r.ph},
                                                         {"alcohol", &r.alcohol},
                                                         {"celsius", &r.celsius},
                                                         {"tabletGrams", &r.tabletGrams},
                                                         {"solutionPercent", &r.solutionPercent}};
    try {
        for (const auto& [key, value] : numbers) {
            const auto found = pairs.find(key);
            if (found == pairs.end())
                return std::nullopt;
            *value = ParseNumber(found->second, '.');
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const auto target = pairs.find("target");
    const auto agent = pairs.find("agent");
    const auto salt = pairs.find("salt");
    if (target == pairs.end() || agent == pairs.end() || salt == pairs.end())
        return std::nullopt;
    if (target->second != "free" && target->second != "molecular")
        return std::nullopt;
    if (salt->second != "potassium" && salt->second != "sodium")
        return std::nullopt;
    const auto agentIndex = AgentFrom(agent->second);
    if (!agentIndex)
        return std::nullopt;
    r.molecularTarget = target->second == "molecular";
    r.agent = *agentIndex;
    r.salt = salt->second == "sodium" ? CampdenSalt::Sodium : CampdenSalt::Potassium;
    return r;
}

} // namespace orvelo
