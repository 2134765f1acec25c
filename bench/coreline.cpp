// The floor for the command line's start-up: a bare QCoreApplication that prints one line.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    std::puts("The Howthron Tree");
    return 0;
}
