// The yardstick for the start-up of mevrolt-calc: a C++ program that prints
// one line and does nothing else, linked statically.
#include <iostream>

int main() { std::cout << "Mevrolt\n"; }
