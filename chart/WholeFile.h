#pragma once
// A file a user names, written whole or not at all: into a new file beside it, renamed over
// it once every byte is written, synced and closed, each step checked. A name that exists and
// is no regular file (/dev/stdout, a FIFO, /dev/full) is written in place: a rename would put
// a file where the device was. The name is bytes, as the user gave it.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace chart {

class WholeFile {
public:
    explicit WholeFile(QByteArray name);
    ~WholeFile();  // what was not committed is removed
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Empty once open for writing, else why not, as a sentence's end.
    QString open();
    QFile& device() { return file_; }
    // Empty once the file stands whole under its name, else why not; nothing is left beside it.
    QString commit();

private:
    QByteArray name_;
    QByteArray temporary_;  // empty while none stands beside the name
    int fd_ = -1;
    QFile file_;
};

}  // namespace chart
