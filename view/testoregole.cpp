// SPDX-License-Identifier: MIT
#include "testoregole.h"

// One line per literal; keep the trailing spaces.
const char* const TestoRegoleUtf8 =
    "                  Scansapunti'95\r\n"
    "           REGOLE DEL GIOCO\r\n"
    "\r\n"
    "In questa variante del Tressette, la \r\n"
    "finalità del gioco è quella di totalizzare \r\n"
    "il minor numero di punti possibile, e \r\n"
    "quindi di \"non prendere\". Il gioco è \r\n"
    "individuale: ognuno gioca per sé \r\n"
    "senza avere un compagno. I giocatori \r\n"
    "ricevono 10 carte ciascuno. Le regole \r\n"
    "del gioco sono quelle del Tressette \r\n"
    "normale. In particolare:\r\n"
    "chi si aggiudica l'ultima presa della \r\n"
    "smazzata si vede attribuire, in \r\n"
    "aggiunta al punto, anche le frazioni di \r\n"
    "punto delle figure degli avversari. In \r\n"
    "pratica, chi fa l'ultima presa totalizza la \r\n"
    "differenza tra i punti ottenuti dagli \r\n"
    "avversari e gli 11 punti totali in palio;\r\n"
    "quando un giocatore raggiunge i 41 \r\n"
    "punti, il gioco termina e vince chi ha \r\n"
    "totalizzato il minor numero di punti in \r\n"
    "quella partita;\r\n"
    "quando un giocatore si aggiudica gli \r\n"
    "undici punti in palio di una smazzata, \r\n"
    "fa \"cappotto\". In questo caso, il \r\n"
    "punteggio non viene attribuito a chi \r\n"
    "l'ha fatto, ma ad ognuno degli \r\n"
    "avversari. Quindi, anche nel Tressette \r\n"
    "a non prendere, il \"cappotto\" è una \r\n"
    "giocata sempre redditizia e allettante.\r\n";

// Decodes the whole literal from UTF-8 on each call, reading up to its terminating null, so an
// accented letter such as "è" becomes one character rather than two bytes. Nothing is trimmed or
// converted: the CR LF pairs, the leading spaces that centre the two title lines and the trailing
// space kept on most lines all reach the returned QString unchanged.
QString TestoRegole() { return QString::fromUtf8(TestoRegoleUtf8); }
