// The library's interface as a caller meets it: the 72 names, what each call returns, and who owns
// the lists.

#include <atomic>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "elf_exports.h"
#include "expected_texts.h"
#include "opguide_library.h"

namespace {

TEST(OpguideEntryPoints, EveryNameGivesAListOfItsLineCount) {
    OpguideLibrary lib;
    ASSERT_TRUE(lib.loaded()) << lib.error();
    // The loops in these tests walk this table, so its size is pinned first: an entry missing from
    // it would go unchecked.
    ASSERT_EQ(expectedTexts().size(), 72u);
    std::size_t total = 0;
    std::size_t fewest = 1000, most = 0;
    std::string shortest, longest;
    for (const ExpectedText& text : expectedTexts()) {
        SCOPED_TRACE(text.name);
        const OpguideEntry entry = lib.entry(text.name);
        ASSERT_NE(entry, nullptr);
        // takeLines deletes the list once its lines are copied, so nothing is left to free here.
        const std::size_t count = takeLines(entry()).size();
        EXPECT_EQ(count, static_cast<std::size_t>(text.lineCount));
        total += count;
        // The strict comparisons keep the first entry in table order when two counts tie, and the
        // start value 1000 must exceed the first count for shortest to be set.
        if (count < fewest) fewest = count, shortest = text.name;
        if (count > most) most = count, longest = text.name;
    }
    // The loop compares the library with the table; these fixed figures also catch a change made
    // to both alike.
    EXPECT_EQ(total, 918u);
    EXPECT_EQ(shortest, "_CMC");
    EXPECT_EQ(fewest, 4u);
    EXPECT_EQ(longest, "_C");
    EXPECT_EQ(most, 43u);
}

TEST(OpguideEntryPoints, NearMissNamesFindNothing) {
    OpguideLibrary lib;
    // This check carries the test: entry gives nullptr for every name when the module failed to
    // load, so all the misses below would pass.
    ASSERT_TRUE(lib.loaded()) << lib.error();
    const char* const misses[] = {
        "_IN",      "_OUT",               // these two take two underscores
        "IN",       "NOP",                // every name begins with an underscore
        "_nop",     "_MOVRLR2",           // case counts
        "_MOVr1r2",                       // written with a small l, not the digit 1
        "_JNZ",     "_CNZ",     "_RNZ",   // conditional groups go by their bare prefix
        "_MOV",     "_CMPr",    "_INRr",  // no other spellings of the groups
    };
    for (const char* name : misses) {
        SCOPED_TRACE(name);
        EXPECT_EQ(lib.entry(name), nullptr);
    }
}

TEST(OpguideEntryPoints, ExportsNothingButTheEntryPoints) {
    OpguideLibrary lib;
    std::string error;
    // The names are read by path, not through the handle, so this test needs no loaded() check;
    // the path is set even when loading fails.
    const std::vector<std::string> exported = exportedSymbols(lib.path(), &error);
    ASSERT_TRUE(error.empty()) << error;
    std::set<std::string> expected;
    for (const ExpectedText& text : expectedTexts()) expected.insert(text.name);
    // A set drops repeats, so 73 exports with one name twice would still match here; the size
    // comparison that follows catches them.
    EXPECT_EQ(std::set<std::string>(exported.begin(), exported.end()), expected);
    EXPECT_EQ(exported.size(), expected.size());  // no name twice, no second version
}

TEST(OpguideEntryPoints, EachCallReturnsANewIndependentList) {
    OpguideLibrary lib;
    ASSERT_TRUE(lib.loaded()) << lib.error();
    const OpguideEntry nop = lib.entry("_NOP");
    ASSERT_NE(nop, nullptr);
    std::unique_ptr<TStringList> first{nop()};
    // Both lists are alive together, so equal addresses could only mean one shared list, not
    // memory freed and used again.
    std::unique_ptr<TStringList> second{nop()};
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first.get(), second.get());
    const std::vector<std::string> lines = linesOf(*first);
    EXPECT_EQ(lines.size(), 10u);
    EXPECT_EQ(linesOf(*second), lines);
    // The contents were just found equal, so this compares the addresses of the two lines.
    EXPECT_NE(first->Get(0), second->Get(0));  // no line is shared between lists

    first.reset();
    // lines holds copies, so it outlives the first list and can show that the second lost nothing
    // with it.
    EXPECT_EQ(linesOf(*second), lines);

    // Ten lines take indexes 0 to 9, so the added one gets index 10 and the count becomes 11.
    EXPECT_EQ(second->Add("appended by the caller"), 10);
    EXPECT_EQ(second->Count(), 11);
    // A further call must give the original ten lines, untouched by what the caller appended to an
    // earlier list.
    EXPECT_EQ(takeLines(nop()), lines);
}

TEST(OpguideEntryPoints, ReadingOutsideTheListThrows) {
    OpguideLibrary lib;
    ASSERT_TRUE(lib.loaded()) << lib.error();
    // Declared after lib, the list is destroyed before it, while the module that made it is still
    // loaded.
    std::unique_ptr<TStringList> list{lib.entry("_CMC")()};
    // Four lines make 0 to 3 the valid indexes, so the calls below probe just outside both ends
    // and the last index inside.
    ASSERT_EQ(list->Count(), 4);
    EXPECT_THROW(list->Get(-1), std::out_of_range);
    EXPECT_THROW(list->Get(4), std::out_of_range);
    EXPECT_NO_THROW(list->Get(3));
}

TEST(OpguideEntryPoints, CallsFromSeveralThreadsAtOnceGiveTheSameLines) {
    OpguideLibrary lib;
    ASSERT_TRUE(lib.loaded()) << lib.error();
    std::vector<OpguideEntry> entries;
    std::vector<std::vector<std::string>> reference;
    for (const ExpectedText& text : expectedTexts()) {
        // entries and reference share one index and are filled before any thread starts; the
        // threads then only read them, so they need no lock.
        entries.push_back(lib.entry(text.name));
        ASSERT_NE(entries.back(), nullptr) << text.name;
        reference.push_back(takeLines(entries.back()()));
    }
    // The threads add to one atomic count and the main thread judges it after the joins. They make
    // 8 x 20 x 72 = 11520 calls in all.
    std::atomic<int> differences{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int round = 0; round < 20; ++round)
                for (std::size_t i = 0; i < entries.size(); ++i)
                    if (takeLines(entries[i]()) != reference[i]) ++differences;
        });
    // The lambdas hold references to this function's locals, and destroying a thread that was not
    // joined ends the program.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(differences.load(), 0);
}

}  // namespace
