// SPDX-License-Identifier: MIT
// A screen that records every call as a readable line, so a failing test prints a story.
#pragma once

#include "modulo.h"
#include "schermo.h"

#include <string>
#include <vector>

// Stands in for Schermo. Calls whose order a test checks append a line to righe. Calls such as
// Stato, FermaTimer and the Abilita ones only overwrite a public field and leave no line, so righe
// alone does not show them.
class SchermoFinto : public Schermo {
public:
    // m_ is a reference, so the Modulo must outlive this screen. MuoviCarta and Raccogli read it,
    // and AggiornaTop10 writes to it.
    explicit SchermoFinto(Modulo& m) : m_(m) {}

    std::vector<std::string> righe;
    std::string stato;
    // Indexed by the n given to AvviaTimer and FermaTimer, so n must lie in 0..3.
    bool timer[4] = {false, false, false, false};
    bool ultimaMano = false;
    bool tavoloAbilitato = true;
    bool etichette = true;
    bool tabellaVisibile = false;
    bool tabellaAbilitata = true;
    bool statisticheVisibili = false;
    // Every sound in call order; each one also has its "Suona" line in righe.
    std::vector<std::string> suoni;
    // What AggiornaTop10 puts in PostoTop10.
    int postoTop10 = 11;

    void MostraMano() override { righe.push_back("MostraMano"); }
    void MuoviCarta() override;
    void Raccogli() override;
    void MostraRifiuto(int i) override { righe.push_back("MostraRifiuto " + std::to_string(i)); }
    void FineRifiuto(int i) override { righe.push_back("FineRifiuto " + std::to_string(i)); }
    void SollevaCarta(int i) override { righe.push_back("SollevaCarta " + std::to_string(i)); }
    // Keeps only the latest status text, replacing the one before.
    void Stato(std::string_view t) override { stato = std::string(t); }
    void AvviaTimer(int n) override {
        timer[n] = true;
        righe.push_back("AvviaTimer " + std::to_string(n));
    }
    // Only clears the flag. Stops write no line, so Solo("AvviaTimer") lists starts alone.
    void FermaTimer(int n) override { timer[n] = false; }
    void Suona(std::string_view p) override {
        suoni.emplace_back(p);
        righe.push_back("Suona " + std::string(p));
    }
    void AbilitaUltimaMano(bool a) override { ultimaMano = a; }
    void AbilitaTavolo(bool a) override { tavoloAbilitato = a; }
    void MostraEtichette(bool v) override { etichette = v; }
    // Records nothing, so redraws of the sheet cannot be counted.
    void AggiornaTabella() override {}
    void MostraTabella() override {
        tabellaVisibile = true;
        righe.push_back("MostraTabella");
    }
    void NascondiTabella() override { tabellaVisibile = false; }
    void AbilitaTabella(bool a) override { tabellaAbilitata = a; }
    // Narrows to int16_t when writing into the Modulo. Set postoTop10 before the game reaches this
    // call.
    void AggiornaTop10() override {
        m_.PostoTop10 = static_cast<std::int16_t>(postoTop10);
        righe.push_back("AggiornaTop10");
    }
    void AggiornaPercentuali() override { righe.push_back("AggiornaPercentuali"); }
    void MostraStatistiche() override {
        statisticheVisibili = true;
        righe.push_back("MostraStatistiche");
    }

    // The lines that start with the given word.
    std::vector<std::string> Solo(const std::string& parola) const;
    std::string Storia() const;

private:
    Modulo& m_;
};
