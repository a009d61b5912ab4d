"""The build step that compiles server-key rows: how it reads a file, what it refuses, and when it runs again."""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "cmake"))
import server_keys


class InTemporaryFolder(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="server keys "))
        self.addCleanup(shutil.rmtree, self.folder)

    def write(self, name, content):
        path = self.folder / name
        path.parent.mkdir(exist_ok=True)
        path.write_bytes(content.encode("utf-8", "surrogateescape"))
        return path

    def run_program(self, *command, succeeds=True):
        """Answers what it printed."""
        done = subprocess.run(command, cwd=self.folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        printed = done.stdout.decode("utf-8", "replace")
        self.assertEqual(done.returncode == 0, succeeds, printed)
        return printed


class RowFiles(InTemporaryFolder):
    def refusal(self, edition):
        compiler = sys.executable, "-Xutf8", server_keys.__file__
        printed = self.run_program(*compiler, edition, "rows.tsv", "rows.cpp", succeeds=False)
        self.assertFalse((self.folder / "rows.cpp").exists())
        return printed

    def test_a_file_is_read_as_its_author_meant(self):
        lines = [
            "STR_NPC_ID_1\tearlier",
            "# STR_NPC_ID_9\tcomment",
            "",
            "  ",
            "STR_NPC_ID_2\t",
            "STR_NPC_ID_3\t # blanks\tand a tab ",
            "STR_ID_t[1]\t" + r"\n\t\\n\x41\xc7B",
            "STR_NPC_ID_1\tفخ",
        ]
        rows = {
            b"STR_NPC_ID_1": b"\xdd\xce",
            b"STR_NPC_ID_2": b"",
            b"STR_NPC_ID_3": b" # blanks\tand a tab ",
            b"STR_ID_t[1]": b"\n\t\\nA\xc7B",
        }
        for content in "\n".join(lines), "\ufeff" + "\r\n".join(lines) + "\r\n":
            path = self.write("rows.tsv", content)
            self.assertEqual(server_keys.read_rows(path, server_keys.EDITIONS["ar"]), (rows, []))

    def test_a_bad_row_is_named_by_file_line_key_and_reason(self):
        for edition, key, rest, reason in [
            ("en", "STR_NPC_ID_1", " Shopkeeper", "no tab"),
            ("en", "STR_NPC_ID_1", "\ta\\q", "bad escape \\q;"),
            ("en", "STR_NPC_ID_1", "\ta\\x4G", "bad escape \\x;"),
            ("ar", "STR_NPC_ID_1", "\ta\\", "bad escape"),
            ("ar", "STR_NPC_ID_1", "\t\udcdd\udcce", "0xDD is not UTF-8"),
            ("en", "X_STR_NPC_ID_1", "\ta", "no family"),
            ("ar", "STR_ITEM_TYPEDESC_1", "\ta", "no family"),
            ("en", "STR_NPC_ID_1 ", "\ta", "cannot hold the character ' '"),
            ("en", "STR_NPC_ID_[1]", "\ta", "cannot hold the character '['"),
            ("en", "STR_NPC_ID_1", "\tcafé", "ASCII lacks the character 'é' (U+00E9)"),
            ("en", "STR_NPC_ID_1", "\tcaf\\xE9", "ASCII lacks the byte 0xE9"),
            ("ar", "STR_NPC_ID_1", "\ta中", "windows-1256 lacks the character '中' (U+4E2D)"),
        ]:
            with self.subTest(row=key + rest):
                self.write("rows.tsv", f"# comment\nSTR_MAP_ID_1\tgood\n{key}{rest}\n")
                printed = self.refusal(edition)
                self.assertIn(f"rows.tsv:3: error: {key}: ", printed)
                self.assertIn(reason, printed)

    def test_a_missing_file_says_so(self):
        self.assertIn("rows.tsv: error: No such file", self.refusal("en"))


@unittest.skipUnless(shutil.which("cmake") and shutil.which("ninja"), "needs CMake and Ninja")
class InsideAClientProject(InTemporaryFolder):
    def configure(self, row_dir, succeeds=True):
        return self.run_program("cmake", "-GNinja", "-S.", "-Bbuild", f"-DROWS={row_dir}", succeeds=succeeds)

    def built_source(self):
        source = "gamecfg/generated/gamecfg_rows_en.cpp"
        self.run_program("cmake", "--build", "build", "--target", source)
        return self.folder / "build" / source

    def compiled_rows(self):
        return self.built_source().read_text()

    def test_the_step_follows_the_content_whatever_its_timestamp(self):
        self.write(
            "CMakeLists.txt",
            f"""cmake_minimum_required(VERSION 3.21)
                project(client CXX)
                set(GAMECFG_SERVER_KEY_DIR ${{ROWS}})
                add_subdirectory("{ROOT.as_posix()}" gamecfg)""",
        )
        for name in "first/en.tsv", "first/ar.tsv", "older/en.tsv", "older/ar.tsv", "half/en.tsv":
            os.utime(self.write(name, f"STR_NPC_ID_1\t{name}"), (1e9, 1e9))

        self.configure("first")
        self.assertIn("first/en.tsv", self.compiled_rows())
        os.utime(self.write("first/en.tsv", "STR_NPC_ID_1\tsame size..."), (1e9, 1e9))
        self.assertIn("same size...", self.compiled_rows())
        written = self.built_source().stat().st_mtime_ns
        (self.folder / "first/en.tsv").touch()
        self.assertEqual(self.built_source().stat().st_mtime_ns, written)
        self.configure("older")
        self.assertIn("older/en.tsv", self.compiled_rows())
        self.assertRegex(self.configure("half", succeeds=False), r"half/ar.tsv\s+is\s+missing")


if __name__ == "__main__":
    unittest.main()
