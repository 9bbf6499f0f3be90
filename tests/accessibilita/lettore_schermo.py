#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A whole hand played as a blind player would, through AT-SPI only.

Starts its own Xvfb, session bus and accessibility bus, then the game with accessibility on.
Confirms the name entry by the press action of its button (after checking that the field is
labelled "Nome sfidante:"), then plays ten tricks: each card is chosen from what the table
tells (the seat and the card of every card on it) and played either by its press action or by
moving the keyboard's mark and pressing Enter, while the focus events name every card the mark
crosses. Ends at the score sheet, read through the table interface.

Usage: lettore_schermo.py <scansapunti binary>
Run with /usr/bin/python3, where python3-pyatspi lives.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ATTESA = 20.0  # seconds for any single thing to happen
DORSI = re.compile(r": \d+ cart[ae]$")  # "Beppe: 9 carte", the backs of a seat


def errore(msg):
    print("FAIL: " + msg, flush=True)
    raise SystemExit(1)


def avvia_xvfb(env):
    lettura, scrittura = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(scrittura), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(scrittura,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    os.close(scrittura)
    numero = b""
    fine = time.monotonic() + ATTESA
    while not numero.endswith(b"\n") and time.monotonic() < fine:
        pezzo = os.read(lettura, 16)
        if not pezzo:
            break
        numero += pezzo
    os.close(lettura)
    if not numero.strip():
        xvfb.kill()
        errore("Xvfb did not start")
    return xvfb, ":" + numero.decode().strip()


class Prova:
    def __init__(self, gioco):
        self.gioco = gioco
        self.processi = []  # (Popen or pid, whole process group)
        self.lavoro = tempfile.mkdtemp()
        self.eventi = []

    # --- the private desktop -------------------------------------------------------------

    def prepara(self):
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        runtime = os.path.join(self.lavoro, "run")
        os.mkdir(runtime, 0o700)
        env["XDG_RUNTIME_DIR"] = runtime
        env["HOME"] = self.lavoro
        xvfb, display = avvia_xvfb(env)
        self.processi.append((xvfb, False))
        env["DISPLAY"] = display
        # The session bus as a child of ours (not daemonised), so that it is reaped.
        lettura, scrittura = os.pipe()
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork",
                                "--print-address=%d" % scrittura],
                               pass_fds=(scrittura,), env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        os.close(scrittura)
        self.processi.append((bus, False))
        with os.fdopen(lettura) as f:
            indirizzo = f.readline().strip()
        if not indirizzo:
            errore("the session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = indirizzo
        # The bus launcher and what it starts (the accessibility bus, the registry) in a
        # process group of their own, stopped together at the end.
        lanciatore = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                      env=env, start_new_session=True,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.processi.append((lanciatore, True))
        # This process talks to the same buses: set before pyatspi is loaded.
        os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                                                "XDG_RUNTIME_DIR")})
        self.env = env

    def avvia_gioco(self):
        # A copy, so that the settings file written at the end lands in the scratch folder.
        copia = os.path.join(self.lavoro, "scansapunti")
        shutil.copy(self.gioco, copia)
        env = dict(self.env)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.log = open(os.path.join(self.lavoro, "log"), "w")
        gioco = subprocess.Popen([copia], env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.processi.append((gioco, False))
        self.processo_gioco = gioco

    def chiudi(self):
        for p, gruppo in reversed(self.processi):
            try:
                if gruppo:
                    os.killpg(p.pid, signal.SIGTERM)
                else:
                    p.terminate()
                p.wait(timeout=5)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                try:
                    os.killpg(p.pid, signal.SIGKILL) if gruppo else p.kill()
                except ProcessLookupError:
                    pass
        shutil.rmtree(self.lavoro, ignore_errors=True)

    # --- waiting on AT-SPI ------------------------------------------------------------------

    def pompa(self):
        contesto = self.GLib.MainContext.default()
        while contesto.iteration(False):
            pass

    def aspetta(self, cosa, condizione, secondi=ATTESA):
        fine = time.monotonic() + secondi
        while True:
            self.pompa()
            try:
                esito = condizione()
            except Exception:  # an object that went away while being read
                esito = None
            if esito:
                return esito
            if self.processo_gioco.poll() is not None:
                errore("the game ended while waiting for " + cosa + self.coda_log())
            if time.monotonic() > fine:
                errore("timed out waiting for " + cosa + self.coda_log())
            time.sleep(0.02)

    def coda_log(self):
        self.log.flush()
        with open(self.log.name) as f:
            return "\n" + f.read()[-2000:]

    def evento(self, e):
        try:
            nome = e.source.name
        except Exception:
            nome = None
        self.eventi.append((e.type, nome, e.detail1, e.any_data))

    # --- the tree -----------------------------------------------------------------------------

    def cerca(self, radice, predicato, profondita=8):
        trovati = []

        def visita(nodo, livello):
            if nodo is None or livello > profondita:
                return
            try:
                if predicato(nodo):
                    trovati.append(nodo)
                figli = [nodo.getChildAtIndex(i) for i in range(nodo.childCount)]
            except Exception:
                return
            for f in figli:
                visita(f, livello + 1)

        visita(radice, 0)
        return trovati

    def applicazione(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name.lower() == "scansapunti":
                return app
        return None

    def ruolo(self, nodo, ruolo):
        return nodo.getRole() == ruolo

    def premi(self, nodo):
        azioni = nodo.queryAction()
        for i in range(azioni.nActions):
            if azioni.getName(i) == "Press":
                return azioni.doAction(i)
        errore("no press action on " + nodo.name)

    # --- the check ----------------------------------------------------------------------------

    def esegui(self):
        self.prepara()
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi
        self.GLib, self.pyatspi = GLib, pyatspi
        R = pyatspi
        pyatspi.Registry.registerEventListener(
            self.evento, "object:state-changed:focused", "object:text-changed:insert",
            "object:children-changed:add", "object:state-changed:showing")
        self.avvia_gioco()
        app = self.aspetta("the game on the accessibility bus", self.applicazione)
        print("on the accessibility bus: %s" % app.name, flush=True)

        # The name entry: a field labelled "Nome sfidante:" and the OK button.
        campo = self.aspetta("the name field", lambda: (self.cerca(
            app, lambda n: n.getRole() == R.ROLE_TEXT) or [None])[0])
        etichette = [r.getTarget(i).name for r in campo.getRelationSet()
                     if r.getRelationType() == R.RELATION_LABELLED_BY
                     for i in range(r.getNTargets())]
        if "Nome sfidante:" not in etichette:
            errore("the name field is not labelled: %r" % etichette)
        print("name field labelled by %r, named %r" % (etichette, campo.name))
        ok = self.cerca(app, lambda n: n.getRole() == R.ROLE_PUSH_BUTTON and n.name == "OK")
        if not ok:
            errore("no OK button in the name entry")
        self.premi(ok[0])

        tavolo = self.aspetta("the table", lambda: (self.cerca(
            app, lambda n: n.getRole() == R.ROLE_PANEL and n.name == "Tavolo") or [None])[0])
        stato = self.aspetta("the status bar", lambda: (self.cerca(
            tavolo, lambda n: n.getRole() == R.ROLE_STATUS_BAR) or [None])[0])

        def testo_stato():
            t = stato.queryText()
            return t.getText(0, t.characterCount)

        def figli():
            tavolo.clearCache()
            return [tavolo.getChildAtIndex(i) for i in range(tavolo.childCount)]

        def mano():
            return [f for f in figli() if f is not None and f.getRole() == R.ROLE_PUSH_BUTTON
                    and f.name != "Continua"]

        def in_tavola():
            return [f.name for f in figli() if f is not None and f.getRole() == R.ROLE_IMAGE
                    and ": " in f.name and not DORSI.search(f.name)]

        nomi_seggi = set()
        dorsi = set()
        fuochi = 0
        annunci_stato = 0
        rifiuto_sentito = False
        for presa in range(10):
            self.aspetta("our turn in trick %d" % (presa + 1),
                         lambda: testo_stato().startswith(" Fare click") and len(mano()) == 10 - presa)
            carte = mano()
            nomi = [c.name for c in carte]
            tavola = in_tavola()
            for f in figli():
                if f.getRole() == R.ROLE_IMAGE and DORSI.search(f.name):
                    dorsi.add(f.name)
            print("trick %d: table %s; hand %s" % (presa + 1, tavola, nomi))
            seme = None
            if tavola:
                seme = tavola[0].split(": ")[1].split(" di ")[1]
                nomi_seggi.update(t.split(": ")[0] for t in tavola)
            giuste = [i for i, n in enumerate(nomi) if seme is None or n.endswith(" di " + seme)]
            scelta = giuste[0] if giuste else 0

            if presa % 2 == 0:
                # The keyboard: Home, then Right up to the card; each step is a focus event
                # naming the card under the mark.
                inizio = len(self.eventi)
                self.tasti(["Home", "Home"])
                self.aspetta("focus on " + nomi[0], lambda: self.fuoco_su(nomi[0], inizio))
                for i in range(1, scelta + 1):
                    inizio = len(self.eventi)
                    self.tasti(["Right"])
                    self.aspetta("focus on " + nomi[i], lambda: self.fuoco_su(nomi[i], inizio))
                fuochi += scelta + 1
                self.tasti(["Return"])
            else:
                # Once: a card of another suit while holding the led suit is refused, and
                # the status line says so.
                sbagliate = [i for i, n in enumerate(nomi) if seme and not n.endswith(" di " + seme)]
                if giuste and sbagliate and not rifiuto_sentito:
                    prima = len(self.eventi)
                    self.premi(carte[sbagliate[0]])
                    self.aspetta("the refusal on the status line", lambda: any(
                        e[0] == "object:text-changed:insert" and "Occorre rispondere" in str(e[3])
                        for e in self.eventi[prima:]))
                    rifiuto_sentito = True
                self.premi(carte[scelta])
            giocata = nomi[scelta]

            def giocata_via():
                if giocata in [c.name for c in mano()]:
                    # Pressed while the refused card still flashed: the press was ignored,
                    # as a click would be; press again.
                    if presa % 2 == 1:
                        self.premi(carte[scelta])
                    return False
                return True
            self.aspetta("%s leaving the hand" % giocata, giocata_via)
            # The whole trick stands on the table for the pause before it is collected.
            try:
                nomi_seggi.update(t.split(": ")[0] for t in in_tavola())
            except Exception:  # already collected
                pass
            annunci_stato = sum(1 for e in self.eventi if e[0] == "object:text-changed:insert")

        # The score sheet, read as a table.
        griglia = self.aspetta("the score sheet", lambda: (self.cerca(
            app, lambda n: n.getRole() == R.ROLE_TABLE) or [None])[0])
        t = griglia.queryTable()
        intestazioni = [t.getColumnDescription(c) for c in range(t.nColumns)]
        riga = [t.getAccessibleAt(0, c).name for c in range(t.nColumns)]
        print("score sheet: %d x %d, headers %s, first row %s" % (t.nRows, t.nColumns, intestazioni, riga))
        if t.nColumns != 4 or t.nRows < 1 or not all(intestazioni):
            errore("the score sheet is not a table of the four seats")

        print("seats named on table cards: %s; backs: %s" % (sorted(nomi_seggi), sorted(dorsi)))
        print("focus events followed: %d; status line announcements: %d" % (fuochi, annunci_stato))
        if not {"Ottavio", "Beppe", "Carmela"} <= nomi_seggi:
            errore("the computer seats are not all named on the table cards")
        if not dorsi:
            errore("no seat's backs described")
        if fuochi < 5:
            errore("too few focus events")
        if annunci_stato < 10:
            errore("the status line was not announced")
        print("PASS")

    def fuoco_su(self, nome, inizio):
        return any(e[0] == "object:state-changed:focused" and e[2] == 1 and e[1] == nome
                   for e in self.eventi[inizio:])

    def tasti(self, tasti):
        finestra = self.finestra_tavolo()
        subprocess.run(["xdotool", "windowfocus", "--sync", finestra, "key"] + tasti,
                       env=self.env, timeout=ATTESA, check=True)

    def finestra_tavolo(self):
        if getattr(self, "_finestra", None):
            return self._finestra
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Scansapunti"],
                             env=self.env, capture_output=True, text=True, timeout=ATTESA).stdout.split()
        for w in ids:
            geo = subprocess.run(["xdotool", "getwindowgeometry", "--shell", w], env=self.env,
                                 capture_output=True, text=True, timeout=ATTESA).stdout
            larghezza = int(re.search(r"WIDTH=(\d+)", geo).group(1))
            if larghezza >= 500:
                self._finestra = w
                return w
        errore("no table window on the X server")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    for programma in ("Xvfb", "dbus-daemon", "xdotool", "/usr/libexec/at-spi-bus-launcher"):
        if not shutil.which(programma):
            print("missing %s: run scripts/installa-dipendenze.sh" % programma)
            return 1
    prova = Prova(os.path.abspath(sys.argv[1]))
    try:
        prova.esegui()
    finally:
        prova.chiudi()
    return 0


if __name__ == "__main__":
    sys.exit(main())
