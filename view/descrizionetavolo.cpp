// SPDX-License-Identifier: MIT
#include "descrizionetavolo.h"

#include "carte.h"
#include "tavolo.h"

std::vector<OggettoAccessibile> DescrizioneTavolo::oggetti() const {
    const Superficie& s = *t_.superficie();
    std::vector<OggettoAccessibile> v;
    const auto nomeSeggio = [&](int seggio) { return s.elemento(t_.etichetta(seggio)).testo; };
    const auto aggiungi = [&](int id, QString nome, QAccessible::Role ruolo) {
        OggettoAccessibile o;
        o.chiave = id;
        o.nome = std::move(nome);
        o.ruolo = ruolo;
        o.rettangolo = s.rettangolo(id);
        o.abilitato = s.elemento(id).abilitato;
        v.push_back(o);
        return &v.back();
    };
    // A face-up card with the seat that played it.
    const auto cartaGiocata = [&](int id, int indice) {
        const auto& e = s.elemento(id);
        if (!e.visibile || !e.haFaccia || indice < 1 || indice > 40) return;
        aggiungi(id, nomeSeggio(SeggioDi(indice)) + QStringLiteral(": ") + NomeAccessibile(s, id),
                 QAccessible::Graphic);
    };

    // The trick in progress, in the order it was played, then the last trick when shown.
    for (int n = 1; n <= 4; ++n) cartaGiocata(t_.tavola(n), m_.CarteInTavola[n]);
    for (int n = 1; n <= 4; ++n) cartaGiocata(t_.last(n), m_.UltimaPresa[n]);

    // The hand, left to right: every card not yet played, even while a refused card
    // flashes out of sight.
    for (int k = 1; k <= 10; ++k) {
        const int id = t_.carta(k);
        if (m_.Mani[k].giocata || !s.elemento(id).haFaccia) continue;
        aggiungi(id, NomeAccessibile(s, id), QAccessible::Button)->premibile = true;
    }

    // The backs: one object per seat, with how many cards it still holds.
    for (int seggio = 2; seggio <= 4; ++seggio) {
        int quante = 0;
        QRect r;
        for (int k = (seggio - 1) * 10 + 1; k <= seggio * 10; ++k) {
            const auto& e = s.elemento(t_.carta(k));
            if (!e.visibile || !e.haFaccia) continue;
            ++quante;
            r = r.united(s.rettangolo(t_.carta(k)));
        }
        if (quante == 0) continue;
        OggettoAccessibile o;
        o.chiave = ChiaveDorsi(seggio);
        o.nome = nomeSeggio(seggio) + QStringLiteral(": %1 ").arg(quante) +
                 (quante == 1 ? QStringLiteral("carta") : QStringLiteral("carte"));
        o.ruolo = QAccessible::Graphic;
        o.rettangolo = r;
        o.abilitato = false;
        v.push_back(o);
    }

    // The names around the table.
    for (int seggio = 1; seggio <= 4; ++seggio) {
        const int id = t_.etichetta(seggio);
        const auto& e = s.elemento(id);
        if (e.visibile && !e.testo.isEmpty()) aggiungi(id, e.testo, QAccessible::StaticText);
    }
    return v;
}
