#include "chart/WholeFile.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace chart {

namespace {

// The temporary file's name keeps this much of the name's own, so that it stays within
// NAME_MAX.
constexpr qsizetype KeptNameBytes = 200;
constexpr int Attempts = 100;

QString reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

WholeFile::WholeFile(QByteArray name) : name_(std::move(name)) {}

WholeFile::~WholeFile()
{
    file_.close();
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
}

QString WholeFile::open()
{
    struct stat existing {};
    const bool exists = ::stat(name_.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return reason(EISDIR);
    if (exists && !S_ISREG(existing.st_mode)) {
        fd_ = ::open(name_.constData(), O_WRONLY | O_CLOEXEC);
    } else {
        const qsizetype slash = name_.lastIndexOf('/');
        const QByteArray hidden =
            name_.left(slash + 1) + '.' + name_.mid(slash + 1).left(KeptNameBytes);
        for (int attempt = 0; attempt < Attempts && fd_ < 0; ++attempt) {
            temporary_ =
                hidden + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 16);
            fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST)
                break;
        }
        const int error = errno;
        if (fd_ < 0)
            temporary_.clear();
        errno = error;
        // A file replaced keeps its permissions.
        if (fd_ >= 0 && exists && ::fchmod(fd_, existing.st_mode & 07777) != 0)
            return reason(errno);
    }
    if (fd_ < 0)
        return reason(errno);
    if (!file_.open(fd_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return file_.errorString();
    return {};
}

QString WholeFile::commit()
{
    QString why;
    if (!file_.flush() || file_.error() != QFileDevice::NoError)
        why = file_.errorString();
    file_.close();
    if (why.isEmpty() && !temporary_.isEmpty() && ::fsync(fd_) != 0)
        why = reason(errno);
    if (::close(std::exchange(fd_, -1)) != 0 && why.isEmpty())
        why = reason(errno);
    if (why.isEmpty() && !temporary_.isEmpty()) {
        if (::rename(temporary_.constData(), name_.constData()) != 0)
            why = reason(errno);
        else
            temporary_.clear();
    }
    return why;
}

}  // namespace chart
