// SPDX-License-Identifier: MIT
// What a screen reader learns of the painted table: every visible card and name label as
// an object of its own, cards named in Italian ("re di coppe").
#pragma once

class Superficie;
class QAccessibleInterface;

// Installs, once, the factory that describes every Superficie to assistive technology.
void InstallaAccessibilitaSuperficie();

// The name a screen reader speaks for item `id` of the surface.
class QString;
QString NomeAccessibile(const Superficie& s, int id);
