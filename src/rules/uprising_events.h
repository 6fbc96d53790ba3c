#pragma once

#include <cstdint>

class EventNews;

// The season's uprisings, mutinies and defections; each block behind its own dice.
void RunPeasantUprisings();
void RunIkkoIkki();
void RunMutiny();
void RunDefection();

// One Ikko-ikki attempt in the province with its strength row (0 or 1); the block's news
// shows from the first uprising on.
void RaiseIkkoIkki(EventNews& news, uint8_t province, int row);
