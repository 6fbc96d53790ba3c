#pragma once

struct SlotImage;

// Every field of the image that the game follows as an index or a table position holds a value
// it may follow (a record id in range or its "none"; a level, title, region, season, era or
// phase within its table; name texts terminated), and a save slot's chronicle is a header and
// whole records. A value in range but inconsistent is the data check's to report, not this.
bool SlotImageInRange(const SlotImage& image, bool saveSlot);
