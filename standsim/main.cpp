// Standsim: the software model of the UMPK-80 laboratory stand.

#include "startup.h"

int main(int argc, char** argv) { return standsim::runStandsim(argc, argv); }
