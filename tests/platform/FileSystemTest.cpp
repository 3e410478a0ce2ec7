#include "platform/core/FileSystem.h"
#include "platform/core/Errors.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace plat;

namespace {
void write(const QString& p, const QByteArray& b) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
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
