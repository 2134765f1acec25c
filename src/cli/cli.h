// The suite's command line: reads the arguments before anything else, answers --help, --version
// and every subcommand itself, and tells the caller when the desktop suite is to start instead.
#pragma once

#include "cli/commandline.h"

#include <QString>

#include <functional>
#include <memory>

class FileReplacement;
class QIODevice;

namespace cli {

// What the executable does once the command line is read.
struct Start
{
    bool desktop = false; // start the desktop suite, speaking `language`
    QString language;
    int status = 0; // otherwise end with this exit status
};

// Reads the command line (argv as main() has it). Answers help, version and subcommands here,
// with an application object of its own where a subcommand needs one; none is left behind.
Start handle(int argc, char *argv[]);

// Where a subcommand reads and writes; tests hand in buffers, and steps that fail as a disk can.
struct Io
{
    QIODevice *in = nullptr; // the batch's standard input
    QIODevice *out = nullptr;
    QIODevice *err = nullptr;
    bool outIsTerminal = false;
    int width = 80; // of the terminal, for text
    std::function<std::unique_ptr<FileReplacement>()> steps; // of a save to --output; default real
};

// Runs a subcommand and returns its exit status: 0 when all was done, 1 when anything failed.
// An application object must exist; PDF needs a QGuiApplication.
int run(const commandline::Request &request, Io &io);

} // namespace cli
