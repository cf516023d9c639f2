/*
 * Hands the whole run to RunTalvin and returns its status.
 */
#include "Talvin.h"

int main(int argc, char *argv[])
{
    return RunTalvin(argc, argv);
}
