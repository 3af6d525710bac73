#pragma once
// The command line run in the test's own process, its three streams captured.

#include "cli/Commands.h"

#include <QStringList>

#include <cstdio>
#include <string>

struct CliRun {
    int status;
    QString out;
    QString err;

    QStringList outLines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
};

inline QString readAll(std::FILE* f)
{
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
        text.push_back(char(c));
    std::fclose(f);
    return QString::fromStdString(text);
}

// Runs "tavorin ARGUMENTS" with input on its standard input (a file, never a terminal).
inline CliRun runCli(const QStringList& arguments, const std::string& input = {})
{
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    const int status = cli::Run(QStringList{"tavorin"} + arguments, {in, out, err});
    std::fclose(in);
    return {status, readAll(out), readAll(err)};
}
