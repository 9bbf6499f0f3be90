// SPDX-License-Identifier: MIT
#include "traccia.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

// Keys come out in the order they are set, because ordered_json keeps insertion order, and dump()
// with no indent gives a single line.
std::string RigaTraccia(const Mano& mano) {
    ordered_json j;
    j["game"] = mano.partita;
    j["hand"] = mano.mano;
    j["leader"] = mano.primo;
    j["deal"] = mano.distribuzione;
    ordered_json giocate = ordered_json::array();
    // Each play becomes a two-item array [seat, code], so "plays" is a list of pairs in play
    // order.
    for (const auto& [seggio, codice] : mano.giocate) giocate.push_back({seggio, codice});
    j["plays"] = std::move(giocate);
    j["terzi"] = mano.terzi;
    j["last"] = mano.ultima;
    j["cappotto"] = mano.cappotto;
    j["totals"] = mano.totali;
    j["over"] = mano.finita;
    if (mano.finita) j["winners"] = mano.vincitori;
    // Seats are written only when seat 1's name is non-empty; the other names are not checked.
    if (!mano.posti[0].empty()) j["seats"] = mano.posti;
    return j.dump();
}

std::string LeggiRigaMazzo(const std::string& riga, RigaMazzo& out) {
    // Parsing with exceptions turned off gives a discarded value on bad text instead of throwing.
    const ordered_json j = ordered_json::parse(riga, nullptr, false);
    if (j.is_discarded()) return "not valid JSON";
    if (!j.is_object()) return "not a JSON object";
    if (!j.contains("deal")) return "no \"deal\"";
    if (!j.contains("leader")) return "no \"leader\"";
    const auto& deal = j["deal"];
    if (!deal.is_array() || deal.size() != 40) return "\"deal\" is not a list of 40 card codes";
    // Forty distinct codes in 0..39 means each card appears exactly once. A failure part way
    // leaves out.deal partly overwritten.
    bool visto[40] = {};
    for (std::size_t i = 0; i < 40; ++i) {
        if (!deal[i].is_number_integer()) return "\"deal\" item " + std::to_string(i + 1) + " is not a whole number";
        const auto c = deal[i].get<long long>();
        if (c < 0 || c > 39) return "\"deal\" item " + std::to_string(i + 1) + " is not a card code 0..39";
        if (visto[c]) return "\"deal\" holds card code " + std::to_string(c) + " twice";
        visto[c] = true;
        out.deal[i] = static_cast<int>(c);
    }
    const auto& leader = j["leader"];
    // The seat is range-checked as long long before narrowing to int, so huge values are rejected.
    if (!leader.is_number_integer() || leader.get<long long>() < 1 || leader.get<long long>() > 4)
        return "\"leader\" is not a seat 1..4";
    out.leader = leader.get<int>();
    return {};
}
