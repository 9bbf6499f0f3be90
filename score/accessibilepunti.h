// SPDX-License-Identifier: MIT
// What a screen reader finds in the score sheet and the statistics: the sheet as a table
// (the names as column headers, one row per hand, the strike-through and the colours in
// words), the top ten as a list of rows and the shares of games won with their names.
// The labels that draw them stay out of the tree, so no empty object is left.
#pragma once

#include <QString>

struct Cella;

// Installs, once, the factories for Tabella and Statistiche.
void InstallaAccessibilitaPunti();

class QWidget;

// The sheet's rows changed: screen readers read the table again.
void AnnunciaFoglio(QWidget* tabella);

// What a cell of the sheet says: its score, then "barrato" when struck through and
// "in testa" (blue, lowest score so far) or "vincitore" (dark red, end of the game).
QString DescriviCella(const Cella& c);
// The colour of a name in words: "in testa", "vincitore", or empty.
QString DescriviColore(int colore);
