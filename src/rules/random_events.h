#pragma once

// The season's chance events.
void RunRandomEvents();
