// The status lists: everything that sprites do by themselves.
#pragma once

// Forgets what was under way in the previous level. Part of level preparation.
void reset_status_lists();

// Runs one tic of every list, in a fixed order. Actors stand still while a menu is open.
void statuslistcode();
