#pragma once
#include "platform/Services.h"

// Every message box and file dialog of the program goes through these
// services: each one is opened inside a Forme::BoiteOuverte, so that the
// window whose handler opens it is held while it is open (no input of its
// own; its timers wait for that handler to return).
void entourerBoitesModales(Services& services);
