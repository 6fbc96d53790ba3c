#pragma once

// The program entry after start-up; returns the exit status.
int OwlMain(int argc, char** argv);
