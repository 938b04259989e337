/*
 * Runs file and folder calls against a real temporary folder taken from the Stepper, then checks
 * path joining as plain string work that needs no disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/file_system.h"
#include "engine/testing/stepper.h"

namespace {

using engine::Directory;
using engine::File;
using engine::Path;

TEST(FileSystemTest, WritesReadsAndDeletesInATemporaryFolder) {
    engine::testing::Stepper stepper;
    std::string root = Path::Combine(stepper.persistentDataPath(), "a/b/c");
    Directory::CreateDirectory(root);
    EXPECT_TRUE(Directory::Exists(root));
    std::string text = Path::Combine(root, "chatMacro.save");
    // Two writes to one path show that the second replaces the text and does not append.
    File::WriteAllText(text, "first");
    File::WriteAllText(text, "second");
    EXPECT_EQ(File::ReadAllText(text), "second");
    // Zero bytes in the middle would cut the data short if it were handled as a C string.
    std::vector<std::uint8_t> bytes = {0, 1, 255, 0, 7};
    std::string bin = Path::Combine(root, "hotkeys.bin");
    File::WriteAllBytes(bin, bytes);
    EXPECT_EQ(File::ReadAllBytes(bin), bytes);
    EXPECT_EQ(Directory::GetFiles(root).size(), 2u);  // no temporary files left
    EXPECT_THROW(File::ReadAllText(Path::Combine(root, "missing")), engine::IOException);
    // Writing does not create missing parent folders; it throws.
    EXPECT_THROW(File::WriteAllText(Path::Combine(root, "no/such/dir/file"), "x"),
                 engine::IOException);
    // Deleting the top folder takes the nested b/c and both files with it.
    Directory::Delete(Path::Combine(stepper.persistentDataPath(), "a"));
    EXPECT_FALSE(File::Exists(text));
    EXPECT_FALSE(Directory::Exists(root));
}

TEST(FileSystemTest, PathsJoin) {
    EXPECT_EQ(Path::Combine("a", "b"), "a/b");
    EXPECT_EQ(Path::Combine("a/", "b"), "a/b");
    EXPECT_EQ(Path::Combine("", "b"), "b");
    EXPECT_EQ(Path::Combine("a", ""), "a");
    // An absolute second part replaces the first.
    EXPECT_EQ(Path::Combine("a", "/abs"), "/abs");
    EXPECT_EQ(Path::Combine("a", "b", "c.json"), "a/b/c.json");
    EXPECT_EQ(Path::GetFileName("x/y/z.txt"), "z.txt");
    EXPECT_EQ(Path::GetExtension("x/y/z.txt"), ".txt");
}

}  // namespace
