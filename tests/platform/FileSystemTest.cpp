#include "platform/core/FileSystem.h"
#include "platform/core/BinaryFile.h"
#include "platform/core/Errors.h"
#include "platform/core/SharedFolder.h"
#include "support/AnotherAccount.h"
#include "support/CutAtFileSize.h"
#include "support/QtPrinters.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace plat;

namespace {
void write(const QString& p, const QByteArray& b) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
void symlinkTo(const QString& asText, const QString& asLink) {
    ASSERT_EQ(
        ::symlink(QFile::encodeName(asText).constData(), QFile::encodeName(asLink).constData()), 0);
}
struct stat lstatOf(const QString& asPath) {
    struct stat st {};
    ::lstat(QFile::encodeName(asPath).constData(), &st);
    return st;
}
// Permission bits in octal, as a user reads them.
QString octal(mode_t aiMode) {
    return QString::number(aiMode & 07777, 8);
}
} // namespace

TEST(FileSystem, ListsByPatternIgnoringCase) {
    QTemporaryDir d;
    for (const char* n :
         {"Qm0000000001_Smith.rld", "Qm0000000002_JONES.RLD", "notes.txt", "plain.rld"})
        write(d.filePath(n), "x");
    QDir(d.path()).mkdir("sub_dir.rld");
    EXPECT_EQ(Dir(d.path(), "*_*.rld"),
              QStringList({"Qm0000000001_Smith.rld", "Qm0000000002_JONES.RLD"}));
    EXPECT_EQ(Dir(d.filePath("missing"), "*"), QStringList());
}

TEST(FileSystem, CopyRenameDeleteAndLength) {
    QTemporaryDir d;
    const QString a = d.filePath("a"), b = d.filePath("b"), c = d.filePath("c");
    write(a, "12345");
    FileCopy(a, b);
    EXPECT_EQ(FileLen(b), 5);
    write(c, "old");
    EXPECT_THROW(Name(a, c), FileError); // no rename over an existing file
    ReplaceFile(a, c);
    EXPECT_FALSE(bFileExists(a));
    EXPECT_EQ(FileLen(c), 5);
    Kill(c);
    EXPECT_FALSE(bFileExists(c));
    try {
        Kill(c);
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.iNumber(), errFileNotFound);
    }
    MkDir(d.filePath("x/y/z"));
    EXPECT_TRUE(bDirExists(d.filePath("x/y/z")));
    EXPECT_FALSE(bFileExists(d.filePath("x")));
}

// A new copy has the permissions and group of its source, and from its first byte no
// permission the source lacks; a copy over an existing file keeps that file's.
TEST(FileSystem, ACopyIsNoMoreOpenThanItsSource) {
    QTemporaryDir d;
    const QString a = d.filePath("a");
    write(a, "12345");
    // A group that is not this account's own, where this account may give it.
    const gid_t group = ::geteuid() == 0 ? 65530 : ::getegid();
    ASSERT_EQ(::chown(QFile::encodeName(a).constData(), static_cast<uid_t>(-1), group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(a).constData(), 0640), 0);
    const mode_t umaskBefore = ::umask(0);
    FileCopy(a, d.filePath("b"));
    ::umask(umaskBefore);
    EXPECT_EQ(lstatOf(d.filePath("b")).st_mode & 07777, 0640u);
    EXPECT_EQ(lstatOf(d.filePath("b")).st_gid, group);
    // An account that may not put the copy in the source's group gives the copy's own
    // group nothing the source gave its group.
    ASSERT_EQ(::chmod(QFile::encodeName(d.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(a).constData(), 0664), 0);
    const QString sOther = AnotherAccount::sWithoutPrivilege([&] {
        FileCopy(a, d.filePath("by another"));
        const struct stat st = lstatOf(d.filePath("by another"));
        return QStringLiteral("%1 %2").arg(st.st_mode & 07777, 0, 8).arg(st.st_gid == group);
    });
    if (sOther != AnotherAccount::kCannotSwitch) {
        EXPECT_EQ(sOther, ::geteuid() == 0 ? "604 0" : "664 1");
    }
    write(d.filePath("c"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(d.filePath("c")).constData(), 0600), 0);
    FileCopy(a, d.filePath("c"));
    EXPECT_EQ(FileLen(d.filePath("c")), 5);
    EXPECT_EQ(lstatOf(d.filePath("c")).st_mode & 07777, 0600u);
}

// A new copy is readable by its owner alone, in its source's group, from its creation until
// its last byte is in, whatever the source allows and whatever the umask; only the whole copy
// has the source's permissions. A copy ended part way (its process stopped at its first write
// past a size) shows the mode it had while incomplete. A second name made on another disk is
// such a copy.
TEST(FileSystem, ACopyIsOwnerOnlyUntilItIsWhole) {
    QTemporaryDir d;
    // Another disk, for the second name that is a copy: shared memory, where it is one.
    QTemporaryDir other(QStringLiteral("/dev/shm/qv-copy-XXXXXX"));
    const bool bOtherDisk =
        other.isValid() && lstatOf(other.path()).st_dev != lstatOf(d.path()).st_dev;
    const gid_t group = ::geteuid() == 0 ? 65530 : ::getegid();
    const QByteArray ay(64 * 1024, 'j');
    constexpr rlim_t kCutAt = 4096;
    const struct {
        const char* sName;
        mode_t iSource;
        mode_t iUmask;
        bool bSecondName; // through LinkOrCopy to another disk
    } cases[] = {
        {"a job its group may read", 0640, 0, false},
        {"a job everyone may write", 0666, 0, false},
        {"a read-only job", 0444, 022, false},
        {"a job its owner alone may read", 0400, 0, false},
        {"a second name on another disk", 0640, 0, true},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        if (c.bSecondName && !bOtherDisk) {
            std::cout << "No other disk here: \"" << c.sName << "\" is not run.\n";
            continue;
        }
        const QString sFrom = d.filePath(QStringLiteral("job%1").arg(++i));
        write(sFrom, ay);
        ASSERT_EQ(::chown(QFile::encodeName(sFrom).constData(), static_cast<uid_t>(-1), group), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(sFrom).constData(), c.iSource), 0);
        const QString sTo =
            (c.bSecondName ? other.path() : d.path()) + QStringLiteral("/copy%1").arg(i);
        const auto copy = [&](const QString& asTo) {
            if (c.bSecondName)
                LinkOrCopy(sFrom, asTo);
            else
                FileCopy(sFrom, asTo);
        };
        const mode_t umaskBefore = ::umask(c.iUmask);
        const bool bCut = bCutAtFileSize(kCutAt, [&] { copy(sTo + ".cut"); });
        copy(sTo);
        ::umask(umaskBefore);

        ASSERT_TRUE(bCut) << "the copy was not ended part way";
        const struct stat cut = lstatOf(sTo + ".cut");
        EXPECT_EQ(cut.st_size, static_cast<off_t>(kCutAt));
        EXPECT_EQ(octal(cut.st_mode), "600");
        EXPECT_EQ(cut.st_gid, group);
        const struct stat whole = lstatOf(sTo);
        EXPECT_EQ(whole.st_size, ay.size());
        EXPECT_EQ(octal(whole.st_mode), octal(c.iSource));
        EXPECT_EQ(whole.st_gid, group);
    }
}

TEST(FileSystem, RemovableMediaCanBeSetForTests) {
    QTemporaryDir d;
    SetRemovableMediaFolder(d.path());
    EXPECT_EQ(sRemovableMediaFolder(), d.path());
    SetRemovableMediaFolder(QString());
    EXPECT_NE(sRemovableMediaFolder(), d.path());
}

TEST(FileSystem, JoinsPaths) {
    EXPECT_EQ(sJoinPath("/a/b/", "c.rld"), QString("/a/b/c.rld"));
    EXPECT_EQ(sJoinPath("/a/b", "c.rld"), QString("/a/b/c.rld"));
}

// A link leads to the file at the end of its chain: its text taken from its own folder as
// the system takes it (a ".." after a linked folder leads out of the folder that link leads
// to), to a file that need not be there, or into a folder that is gone; a link round in a
// loop is refused. A path that is no link is its own file.
TEST(FileSystem, ALinkLeadsToTheFileAtTheEndOfItsChain) {
    QTemporaryDir d;
    const QString sBase = QDir(d.path()).canonicalPath();
    QDir().mkpath(sBase + "/real/sub");
    QDir().mkpath(sBase + "/jobs");
    write(sBase + "/real/file.rld", "job");
    symlinkTo(sBase + "/real/sub", sBase + "/jobs/deep");
    const struct {
        const char* sName;
        const char* sLink; // in jobs/
        const char* sText; // what it holds
        QString sLeadsTo;
    } cases[] = {
        {"a link holding a whole path", "abs.rld", nullptr, sBase + "/real/file.rld"},
        {"a link holding a way from its folder", "rel.rld", "../real/file.rld",
         sBase + "/real/file.rld"},
        {"a link to a link", "chain.rld", "rel.rld", sBase + "/real/file.rld"},
        {"a way out of a linked folder", "out.rld", "deep/../file.rld", sBase + "/real/file.rld"},
        {"a link to a file that is gone", "gone.rld", "../real/gone.rld", sBase + "/real/gone.rld"},
        {"a link into a folder that is gone", "nowhere.rld", "../nowhere/../away/x.rld",
         sBase + "/away/x.rld"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        const QString sLink = sBase + "/jobs/" + c.sLink;
        symlinkTo(c.sText ? QString(c.sText) : c.sLeadsTo, sLink);
        EXPECT_TRUE(bIsLink(sLink));
        EXPECT_EQ(sLinkTarget(sLink), c.sLeadsTo);
    }
    EXPECT_FALSE(bIsLink(sBase + "/real/file.rld"));
    EXPECT_EQ(sLinkTarget(sBase + "/real/file.rld"), sBase + "/real/file.rld");
    symlinkTo("loop-b.rld", sBase + "/jobs/loop-a.rld");
    symlinkTo("loop-a.rld", sBase + "/jobs/loop-b.rld");
    EXPECT_THROW(sLinkTarget(sBase + "/jobs/loop-a.rld"), FileError);
}

// A second name given through a link names the file it leads to, never the link; a link
// made like another holds what that one holds; deleting a link, even one that leads
// nowhere, takes the link and leaves its file.
TEST(FileSystem, LinksAreCopiedSecondNamesGoToTheirFilesAndDeletingALinkLeavesItsFile) {
    QTemporaryDir d;
    const QString sFile = d.filePath("file.rld");
    const QString sLink = d.filePath("link.rld");
    write(sFile, "job");
    symlinkTo("file.rld", sLink);
    // A copy of a link leads where it leads, wherever it stands.
    const auto CopyLink = [](const QString& asLikeLink, const QString& asLink) {
        MakeLink(sLinkTextLike(asLikeLink, asLink), asLink);
    };
    LinkOrCopy(sLink, d.filePath("second.rld"));
    EXPECT_FALSE(bIsLink(d.filePath("second.rld")));
    EXPECT_EQ(lstatOf(d.filePath("second.rld")).st_ino, lstatOf(sFile).st_ino);
    CopyLink(sLink, d.filePath("copy.rld"));
    EXPECT_EQ(QFile::symLinkTarget(d.filePath("copy.rld")), sFile);
    EXPECT_THROW(CopyLink(sLink, d.filePath("copy.rld")), FileError);
    // In another folder a way from the first one's folder would lead elsewhere: the copy
    // holds the whole path it names; a whole path stays as it is.
    QDir().mkpath(d.filePath("other"));
    CopyLink(sLink, d.filePath("other/copy.rld"));
    EXPECT_EQ(QFile::symLinkTarget(d.filePath("other/copy.rld")), sFile);
    EXPECT_TRUE(QDir::isAbsolutePath(sLinkText(d.filePath("other/copy.rld"))));
    symlinkTo("/elsewhere/file.rld", d.filePath("whole.rld"));
    CopyLink(d.filePath("whole.rld"), d.filePath("other/whole.rld"));
    EXPECT_EQ(sLinkText(d.filePath("other/whole.rld")), "/elsewhere/file.rld");
    Kill(d.filePath("other/copy.rld"));
    Kill(d.filePath("copy.rld"));
    EXPECT_FALSE(bIsLink(d.filePath("copy.rld")));
    EXPECT_TRUE(bFileExists(sFile));
    symlinkTo("gone.rld", d.filePath("dead.rld"));
    // A link that leads nowhere is renamed itself, and no name is taken over one.
    Name(d.filePath("dead.rld"), d.filePath("dead.rld.older"));
    EXPECT_TRUE(bIsLink(d.filePath("dead.rld.older")));
    symlinkTo("gone.rld", d.filePath("dead.rld"));
    EXPECT_THROW(Name(sFile, d.filePath("dead.rld")), FileError);
    EXPECT_TRUE(bIsLink(d.filePath("dead.rld")));
    Kill(d.filePath("dead.rld"));
    EXPECT_FALSE(bIsLink(d.filePath("dead.rld")));
}

namespace {
// The system's calls of a rename that never replaces, as a test plays them: a file system
// that cannot rename without replacing (the rename fails EINVAL), another program that
// makes a file under the new name right before the step that takes it or removes the first
// name right before the rename does, and names that cannot be removed (the first one, or
// the second one taken back), with the system's number given.
class PlayedNameCalls : public NameCalls {
public:
    bool bNoRenameWithoutReplacing = false;
    QString sMadeMeanwhile; // made, holding "another program's", before the name is taken
    int iUnlinkFromErr = 0;
    int iUnlinkToErr = 0;
    // Another program removes the first name right before the rename does.
    bool bFromGoneMeanwhile = false;
    QString sFrom;

    int iRenameNoReplace(const char* apFrom, const char* apTo) const override {
        if (bNoRenameWithoutReplacing) {
            errno = EINVAL;
            return -1;
        }
        MakeMeanwhile();
        return NameCalls::iRenameNoReplace(apFrom, apTo);
    }
    int iLink(const char* apFrom, const char* apTo) const override {
        MakeMeanwhile();
        return NameCalls::iLink(apFrom, apTo);
    }
    int iUnlink(const char* apPath) const override {
        const bool bFrom = QFile::decodeName(apPath) == sFrom;
        if (bFrom && bFromGoneMeanwhile) {
            (void)NameCalls::iUnlink(apPath);
            errno = ENOENT;
            return -1;
        }
        const int iErr = bFrom ? iUnlinkFromErr : iUnlinkToErr;
        if (iErr != 0) {
            errno = iErr;
            return -1;
        }
        return NameCalls::iUnlink(apPath);
    }

private:
    void MakeMeanwhile() const {
        if (sMadeMeanwhile.isEmpty())
            return;
        QFile other(sMadeMeanwhile);
        if (other.open(QIODevice::WriteOnly))
            other.write("another program's");
    }
};
} // namespace

// A rename never replaces what bears the new name, also a file made there after the rename
// looked: in one step, and where the file system cannot rename without replacing, by a
// second name that then leaves the file with the new name alone. A file and a link that
// leads nowhere (renamed itself) alike.
TEST(FileSystem, ARenameTakesTheNewNameAloneAndNeverReplaces) {
    for (const bool bSecondName : {false, true}) {
        for (const bool bLink : {false, true}) {
            SCOPED_TRACE(std::string(bSecondName ? "by a second name" : "in one step") +
                         (bLink ? ", a link that leads nowhere" : ", a file"));
            QTemporaryDir d;
            const QString sFrom = d.filePath("job.rld");
            const QString sTo = d.filePath("job.rld.older");
            if (bLink)
                symlinkTo("gone.rld", sFrom);
            else
                write(sFrom, "job");
            const ino_t iFile = lstatOf(sFrom).st_ino;
            PlayedNameCalls calls;
            calls.bNoRenameWithoutReplacing = bSecondName;
            calls.sFrom = sFrom;
            Name(sFrom, sTo, calls);
            EXPECT_EQ(
                QDir(d.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                QStringList{"job.rld.older"});
            EXPECT_EQ(lstatOf(sTo).st_ino, iFile);
            EXPECT_EQ(lstatOf(sTo).st_nlink, 1u);

            // Another program's file made under the new name after the rename looked.
            ASSERT_EQ(
                ::rename(QFile::encodeName(sTo).constData(), QFile::encodeName(sFrom).constData()),
                0);
            calls.sMadeMeanwhile = sTo;
            try {
                Name(sFrom, sTo, calls);
                ADD_FAILURE() << "renamed over a file";
            } catch (const FileError& e) {
                EXPECT_EQ(e.iSystemError(), EEXIST) << e.sText().toStdString();
                EXPECT_EQ(e.sPath(), sTo);
            }
            QFile other(sTo);
            ASSERT_TRUE(other.open(QIODevice::ReadOnly));
            EXPECT_EQ(other.readAll(), QByteArray("another program's"));
            EXPECT_EQ(lstatOf(sFrom).st_ino, iFile);
            EXPECT_EQ(lstatOf(sFrom).st_nlink, 1u);
        }
    }
}

// Where the file system cannot rename without replacing, a first name that cannot be
// removed once the second is made fails the rename with the system's number, naming the
// file, and takes the second name back: the file bears its first name alone, as before.
// Only where taking it back fails too are both names left (still a failure). A first name
// gone meanwhile leaves the file with the new name alone: renamed.
TEST(FileSystem, ARenameWhoseFirstNameStaysFailsAndTakesTheSecondBack) {
    const struct {
        const char* sName;
        int iUnlinkFromErr;
        int iUnlinkToErr;
        QStringList names; // in the folder afterwards
    } cases[] = {
        {"the first name may not be removed", EACCES, 0, {"job.rld"}},
        {"the disk became read-only", EROFS, 0, {"job.rld"}},
        {"neither name may be removed", EPERM, EPERM, {"job.rld", "job.rld.older"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        QTemporaryDir d;
        const QString sFrom = d.filePath("job.rld");
        const QString sTo = d.filePath("job.rld.older");
        write(sFrom, "job");
        PlayedNameCalls calls;
        calls.bNoRenameWithoutReplacing = true;
        calls.sFrom = sFrom;
        calls.iUnlinkFromErr = c.iUnlinkFromErr;
        calls.iUnlinkToErr = c.iUnlinkToErr;
        try {
            Name(sFrom, sTo, calls);
            ADD_FAILURE() << "said renamed";
        } catch (const FileError& e) {
            EXPECT_EQ(e.iSystemError(), c.iUnlinkFromErr) << e.sText().toStdString();
            EXPECT_EQ(e.sPath(), sFrom);
        }
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files, QDir::Name), c.names);
        EXPECT_TRUE(bFileExists(sFrom));
    }
    {
        SCOPED_TRACE("the first name gone meanwhile");
        QTemporaryDir d;
        const QString sFrom = d.filePath("job.rld");
        write(sFrom, "job");
        PlayedNameCalls calls;
        calls.bNoRenameWithoutReplacing = true;
        calls.sFrom = sFrom;
        calls.bFromGoneMeanwhile = true;
        EXPECT_NO_THROW(Name(sFrom, d.filePath("job.rld.older"), calls));
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files, QDir::Name), QStringList{"job.rld.older"});
    }
}

// The text of a new link that must lead where another leads: the old text beside the old
// link or where it is a whole path, else the whole path of its step; a link to a file
// holds the file's name beside it, else its whole path. Folders are compared as written,
// "." and ".." and a trailing slash resolved.
TEST(FileSystem, ANewLinkHoldsTheOldTextWhereItLeadsTheSameElseTheWholePath) {
    const struct {
        const char* sText;
        bool bOneFolder;
        const char* sWant;
    } kTexts[] = {
        {"job.rld", true, "job.rld"},
        {"../away/job.rld", true, "../away/job.rld"},
        {"/away/job.rld", true, "/away/job.rld"},
        {"job.rld", false, "/jobs/job.rld"},
        {"../away/job.rld", false, "/jobs/job.rld"},
        {"/away/job.rld", false, "/away/job.rld"},
    };
    for (const auto& c : kTexts)
        EXPECT_EQ(sNewLinkText(c.sText, "/jobs/job.rld", c.bOneFolder), c.sWant)
            << c.sText << " " << c.bOneFolder;

    const struct {
        const char* sFile;
        const char* sLink;
        bool bOneFolder;
        const char* sWant;
    } kFiles[] = {
        {"/jobs/job.rld.older", "/jobs/link.rld.older", true, "job.rld.older"},
        {"/jobs/job.rld", "/jobs/./sub/../link.rld", true, "job.rld"},
        {"/away/job.rld", "/jobs/link.rld", false, "/away/job.rld"},
    };
    for (const auto& c : kFiles) {
        EXPECT_EQ(bOneFolder(c.sFile, c.sLink), c.bOneFolder) << c.sFile << " " << c.sLink;
        EXPECT_EQ(sLinkTextTo(c.sFile, c.sLink), c.sWant) << c.sFile << " " << c.sLink;
    }

    // Read from a link on disk: the same rule.
    QTemporaryDir d;
    QDir().mkpath(d.filePath("other"));
    symlinkTo("file.rld", d.filePath("link.rld"));
    EXPECT_EQ(sLinkTextLike(d.filePath("link.rld"), d.filePath("copy.rld")), "file.rld");
    EXPECT_EQ(sLinkTextLike(d.filePath("link.rld"), d.filePath("other/copy.rld")),
              sLinkStep(d.filePath("link.rld")));
    EXPECT_THROW(sLinkTextLike(d.filePath("none.rld"), d.filePath("copy.rld")), FileError);
}

// Every step that fails keeps the system's error number, or the one the system would give
// for a failure the step finds itself, and names the file or folder it failed on: what the
// program's reasons are said from, and which of two files (a copy's) was at fault.
TEST(FileSystem, EveryFailureKeepsTheSystemsNumberAndItsPlace) {
    QTemporaryDir d;
    const QString sFile = d.filePath("job.rld");
    write(sFile, "bytes");
    const QString sGone = d.filePath("gone.rld");
    const QString sNoFolder = d.filePath("no folder/job.rld");
    symlinkTo("loop", d.filePath("loop"));
    const struct {
        const char* sName;
        std::function<void()> Step;
        int iErr;
        QString sPath;
    } cases[] = {
        {"a copy of a file that is not there", [&] { FileCopy(sGone, d.filePath("c")); }, ENOENT,
         sGone},
        {"a copy into a folder that is not there", [&] { FileCopy(sFile, sNoFolder); }, ENOENT,
         sNoFolder},
        {"a folder where a file stands", [&] { MkDir(sFile + "/sub"); }, EEXIST, sFile},
        {"a rename onto a name taken", [&] { Name(sFile, sFile); }, EEXIST, sFile},
        {"a delete of a file that is not there", [&] { Kill(sGone); }, ENOENT, sGone},
        {"a new file where one stands", [&] { MakeFileLike(sFile, sFile); }, EEXIST, sFile},
        {"a lock in a folder that is not there",
         [&] {
             CLockFile lock;
             lock.Take(d.filePath("no folder/.lock"), sNoFolder);
         },
         ENOENT, d.filePath("no folder/.lock")},
        {"a folder opened as a file", [&] { CBinaryFile f(d.path(), ShareMode::SharedRead); },
         EISDIR, d.path()},
        {"links round in a loop", [&] { sLinkTarget(d.filePath("loop")); }, ELOOP,
         d.filePath("loop")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        try {
            c.Step();
            ADD_FAILURE() << "did not fail";
        } catch (const FileError& e) {
            EXPECT_EQ(e.iSystemError(), c.iErr) << e.sText().toStdString();
            EXPECT_EQ(e.sPath(), c.sPath);
        }
    }
}
