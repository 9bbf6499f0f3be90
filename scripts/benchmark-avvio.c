/* SPDX-License-Identifier: MIT
 * benchmark-avvio: how long a program takes from launch until its windows are on screen.
 *
 *   benchmark-avvio [-t TITLE] [-n COUNT] [-s SECONDS] [-l LOG] [-k] -- program [args...]
 *
 * Subscribes to SubstructureNotify on the root window first, then starts the program and
 * waits for the MapNotify of the COUNT-th window whose title is TITLE (any title without
 * -t). The time is taken when the event arrives, so nothing polls the server. Prints one
 * line:  ms=<launch to map> cpu=<ms> queue=<ms> pid=<program> window=<smallest matched window>
 * where cpu is the processor time the program's threads had used by then and queue the time
 * they spent ready but waiting for a processor (from /proc/<pid>/task/<tid>/schedstat): on a
 * busy machine ms grows with queue, cpu much less.
 * and leaves the program running, or with -k ends it and waits for it. The program's output
 * goes to LOG (default /dev/null), so that a caller reading ours does not wait for it. Exit status 1 when
 * the windows do not appear within SECONDS (default 20) or the program exits first.
 * Needs only libxcb; DISPLAY says where.
 */
#define _POSIX_C_SOURCE 200809L
#include <xcb/xcb.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double ora_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static xcb_atom_t atomo(xcb_connection_t* c, const char* nome) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(nome), nome), NULL);
    xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    free(r);
    return a;
}

/* 1 when the window's _NET_WM_NAME, or else WM_NAME, equals titolo. */
static int ha_titolo(xcb_connection_t* c, xcb_window_t w, xcb_atom_t net_wm_name,
                     xcb_atom_t utf8, const char* titolo) {
    const xcb_atom_t nomi[2] = {net_wm_name, XCB_ATOM_WM_NAME};
    const xcb_atom_t tipi[2] = {utf8, XCB_ATOM_STRING};
    for (int i = 0; i < 2; ++i) {
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, nomi[i], tipi[i], 0, 1024), NULL);
        if (!r) continue;
        const int lung = xcb_get_property_value_length(r);
        if (lung > 0) {
            const int uguale = (size_t)lung == strlen(titolo) &&
                               memcmp(xcb_get_property_value(r), titolo, (size_t)lung) == 0;
            free(r);
            return uguale;
        }
        free(r);
    }
    return 0;
}

static unsigned area(xcb_connection_t* c, xcb_window_t w) {
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), NULL);
    const unsigned a = g ? (unsigned)g->width * g->height : 0u;
    free(g);
    return a;
}

/* Processor time and run-queue wait of every thread of pid so far, in ms. */
static void tempi_cpu(pid_t pid, double* cpu, double* coda) {
    *cpu = 0;
    *coda = 0;
    char percorso[64];
    snprintf(percorso, sizeof percorso, "/proc/%ld/task", (long)pid);
    DIR* d = opendir(percorso);
    if (!d) return;
    for (struct dirent* e; (e = readdir(d)) != NULL;) {
        if (e->d_name[0] == '.') continue;
        char file[64 + sizeof e->d_name + 16];
        snprintf(file, sizeof file, "%s/%s/schedstat", percorso, e->d_name);
        FILE* f = fopen(file, "r");
        if (!f) continue;
        unsigned long long su = 0, attesa = 0;
        if (fscanf(f, "%llu %llu", &su, &attesa) == 2) {
            *cpu += (double)su / 1e6;
            *coda += (double)attesa / 1e6;
        }
        fclose(f);
    }
    closedir(d);
}

static void uso(void) {
    fprintf(stderr, "usage: benchmark-avvio [-t TITLE] [-n COUNT] [-s SECONDS] [-l LOG] [-k] "
                    "-- program [args...]\n");
    exit(2);
}

int main(int argc, char** argv) {
    const char* titolo = NULL;
    int quante = 1;
    double secondi = 20;
    const char* registro = "/dev/null";
    int termina = 0;
    int opt;
    while ((opt = getopt(argc, argv, "t:n:s:l:k")) != -1) {
        switch (opt) {
        case 't': titolo = optarg; break;
        case 'n': quante = atoi(optarg); break;
        case 's': secondi = atof(optarg); break;
        case 'l': registro = optarg; break;
        case 'k': termina = 1; break;
        default: uso();
        }
    }
    if (optind >= argc || quante < 1) uso();

    /* A busy server now and then refuses a connection (EAGAIN): try again a few times. */
    xcb_connection_t* c = xcb_connect(NULL, NULL);
    for (int tentativo = 0; xcb_connection_has_error(c) && tentativo < 20; ++tentativo) {
        xcb_disconnect(c);
        nanosleep(&(struct timespec){0, 50 * 1000 * 1000}, NULL);
        c = xcb_connect(NULL, NULL);
    }
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "benchmark-avvio: cannot connect to the X server\n");
        return 1;
    }
    const xcb_screen_t* schermo = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t net_wm_name = atomo(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atomo(c, "UTF8_STRING");
    const uint32_t maschera = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t ck =
        xcb_change_window_attributes_checked(c, schermo->root, XCB_CW_EVENT_MASK, &maschera);
    xcb_generic_error_t* errore = xcb_request_check(c, ck); /* a round trip: now subscribed */
    if (errore) {
        fprintf(stderr, "benchmark-avvio: cannot watch the root window\n");
        return 1;
    }

    const double inizio = ora_ms();
    const pid_t figlio = fork();
    if (figlio < 0) {
        perror("fork");
        return 1;
    }
    if (figlio == 0) {
        close(xcb_get_file_descriptor(c));
        const int fd = open(registro, O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
            close(fd);
        }
        execvp(argv[optind], argv + optind);
        perror(argv[optind]);
        _exit(127);
    }

    int viste = 0;
    double quando = 0;
    xcb_window_t piccola = 0;
    unsigned area_piccola = 0;
    struct pollfd pfd = {xcb_get_file_descriptor(c), POLLIN, 0};
    while (viste < quante) {
        xcb_generic_event_t* ev = xcb_poll_for_event(c);
        if (!ev) {
            if (xcb_connection_has_error(c)) break;
            const double resta = secondi * 1e3 - (ora_ms() - inizio);
            if (resta <= 0) break;
            int stato;
            if (waitpid(figlio, &stato, WNOHANG) == figlio) {
                fprintf(stderr, "benchmark-avvio: the program exited before its windows\n");
                return 1;
            }
            /* Wake now and then to notice a program that dies without a window. */
            if (poll(&pfd, 1, resta < 200 ? (int)resta + 1 : 200) < 0 && errno != EINTR) break;
            continue;
        }
        const double adesso = ora_ms();
        if ((ev->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const xcb_map_notify_event_t* m = (const xcb_map_notify_event_t*)ev;
            if (!titolo || ha_titolo(c, m->window, net_wm_name, utf8, titolo)) {
                ++viste;
                quando = adesso;
                const unsigned a = area(c, m->window);
                if (piccola == 0 || a < area_piccola) {
                    piccola = m->window;
                    area_piccola = a;
                }
            }
        }
        free(ev);
    }
    if (viste < quante) {
        fprintf(stderr, "benchmark-avvio: %d of %d windows mapped in %.0f s\n", viste, quante,
                secondi);
        kill(figlio, SIGTERM);
        waitpid(figlio, NULL, 0);
        return 1;
    }
    double cpu, coda;
    tempi_cpu(figlio, &cpu, &coda);
    printf("ms=%.1f cpu=%.1f queue=%.1f pid=%ld window=%lu\n", quando - inizio, cpu, coda,
           (long)figlio, (unsigned long)piccola);
    fflush(stdout);
    xcb_disconnect(c);
    if (termina) {
        kill(figlio, SIGTERM);
        waitpid(figlio, NULL, 0);
    }
    return 0;
}
