// Brick models written from the data file grammar for the ivexport tests.
#ifndef KORVAT_TESTS_TOOLS_MODELS_H
#define KORVAT_TESTS_TOOLS_MODELS_H

namespace tools_test {

// A unit cube: one brick, eight nodes. The file ends after its load list.
inline const char* const kCube =
    "one brick\n"
    "1 8 1 0\n"
    "matl no., E modulus, Poisson Ratio, density\n"
    "0 200000.0 0.3 7.8e-9\n"
    "el no., connectivity, matl no.\n"
    "0 0 1 2 3 4 5 6 7 0\n"
    "node no., coordinates\n"
    "0 0.0 0.0 0.0\n"
    "1 1.0 0.0 0.0\n"
    "2 1.0 1.0 0.0\n"
    "3 0.0 1.0 0.0\n"
    "4 0.0 0.0 1.0\n"
    "5 1.0 0.0 1.0\n"
    "6 1.0 1.0 1.0\n"
    "7 0.0 1.0 1.0\n"
    "prescribed displacement x: node  disp value\n"
    "0 0.0\n"
    "3 0.0\n"
    "-10\n"
    "prescribed displacement y: node  disp value\n"
    "0 0.0\n"
    "-10\n"
    "prescribed displacement z: node  disp value\n"
    "0 0.0\n"
    "1 0.0\n"
    "-10\n"
    "node with point load and load vector in x,y,z\n"
    "6 0.0 0.0 -500.0\n"
    "-10\n";

// A block of two bricks side by side in x, 2.5 by 12.75 by 1 each, its
// records out of order, with a node-stress section that is not read.
inline const char* const kTwoBricks =
    "two bricks\n"
    "2 12 2 0\n"
    "matl no., E modulus, Poisson Ratio, density\n"
    "1 70000.0 0.33 2.7e-9\n"
    "0 200000.0 0.3 7.8e-9\n"
    "el no., connectivity, matl no.\n"
    "1 1 2 5 4 7 8 11 10 1\n"
    "0 0 1 4 3 6 7 10 9 0\n"
    "node no., coordinates\n"
    "0 -1.0 0.0 0.125\n"
    "1 1.5 0.0 0.125\n"
    "2 4.0 0.0 0.125\n"
    "3 -1.0 12.75 0.125\n"
    "4 1.5 12.75 0.125\n"
    "5 4.0 12.75 0.125\n"
    "6 -1.0 0.0 1.125\n"
    "7 1.5 0.0 1.125\n"
    "8 4.0 0.0 1.125\n"
    "11 4.0 12.75 1.125\n"
    "10 1.5 12.75 1.125\n"
    "9 -1.0 12.75 1.125\n"
    "prescribed displacement x: node  disp value\n"
    "0 0.0\n"
    "-10\n"
    "prescribed displacement y: node  disp value\n"
    "-10\n"
    "prescribed displacement z: node  disp value\n"
    "-10\n"
    "node with point load and load vector in x,y,z\n"
    "-10\n"
    "node no. with stress and stress vector xx,yy,zz,xy,zx,yz\n"
    "5 1.0 2.0 3.0 4.0 5.0 6.0\n"
    "-10\n";

}   // namespace tools_test

#endif
