#include "output/pdf_date.h"

#include "support/pdf_structure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nomogram {
namespace {

// A small PDF laid out as the graphics library writes one: the information dictionary first,
// then the other objects, the cross-reference table and startxref.
std::string smallPdf(const std::string& dateEntry) {
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    const auto object = [&](const std::string& body) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<<\n/Title (nomogram: hdial)" + dateEntry + "\n>>");
    object("<<\n/Type /Catalog\n/Pages 3 0 R\n>>");
    object("<<\n/Type /Pages\n/Kids []\n/Count 0\n>>");
    const std::size_t table = pdf.size();
    pdf += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        const std::string digits = std::to_string(offset);
        pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
    }
    pdf += "trailer\n<<\n/Size 4\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" +
           std::to_string(table) + " \n%%EOF\n";
    return pdf;
}

TEST(PdfDate, SourceDateEpochIsSecondsSince1970OrNothing) {
    using Date = std::optional<PdfDate>;
    EXPECT_EQ(std::get<Date>(sourceDateEpoch(nullptr)), std::nullopt);
    EXPECT_EQ(std::get<Date>(sourceDateEpoch("")), std::nullopt);
    EXPECT_EQ(std::get<Date>(sourceDateEpoch("0")), 0);
    EXPECT_EQ(std::get<Date>(sourceDateEpoch("1700000000")), 1700000000);
    EXPECT_EQ(std::get<Date>(sourceDateEpoch("253402300799")), 253402300799);
    // The value as the message quotes it: escaped, so that it is told apart from the message.
    const struct {
        const char* wrong;
        const char* quoted;
    } cases[] = {{"-1", "-1"},
                 {"+5", "+5"},
                 {" 5", " 5"},
                 {"5 ", "5 "},
                 {"1.5", "1.5"},
                 {"0x10", "0x10"},
                 {"abc", "abc"},
                 {"253402300800", "253402300800"},
                 {"99999999999999999999999", "99999999999999999999999"},
                 {"1700000000\n", "1700000000\\n"},
                 {"5\" or \"6", "5\\\" or \\\"6"}};
    for (const auto& c : cases) {
        const auto outcome = sourceDateEpoch(c.wrong);
        ASSERT_TRUE(std::holds_alternative<std::string>(outcome)) << c.wrong;
        EXPECT_EQ(std::get<std::string>(outcome),
                  "SOURCE_DATE_EPOCH is \"" + std::string(c.quoted) +
                      "\", not a number of seconds since 1970 the PDF's date can hold");
    }
}

TEST(PdfDate, TheDateIsWrittenInUniversalTime) {
    EXPECT_EQ(pdfDateText(0), "D:19700101000000Z");
    EXPECT_EQ(pdfDateText(1700000000), "D:20231114221320Z");
    EXPECT_EQ(pdfDateText(951782400), "D:20000229000000Z");
    EXPECT_EQ(pdfDateText(946684799), "D:19991231235959Z");
    EXPECT_EQ(pdfDateText(4107542399), "D:21000228235959Z");
    EXPECT_EQ(pdfDateText(4107542400), "D:21000301000000Z");
    EXPECT_EQ(pdfDateText(253402300799), "D:99991231235959Z");
}

// The date is set or taken out, and every offset after it follows, whatever the length of the
// date the writer gave.
TEST(PdfDate, TheCreationDateIsSetOrTakenOutAndTheTableFollows) {
    for (const std::string written :
         {"\n/CreationDate (D:20261216033027Z)", "\n/CreationDate (D:20261216173027+05'30')"}) {
        const std::string pdf = smallPdf(written);
        ASSERT_EQ(testing::crossReferenceFault(pdf), "");
        const std::string undated = withCreationDate(pdf, std::nullopt);
        EXPECT_EQ(undated, smallPdf(""));
        EXPECT_EQ(testing::crossReferenceFault(undated), "");
        const std::string dated = withCreationDate(pdf, 1700000000);
        EXPECT_EQ(dated, smallPdf("\n/CreationDate (D:20231114221320Z)"));
        EXPECT_EQ(testing::crossReferenceFault(dated), "");
    }
}

// A PDF without the date, or whose table this cannot follow, is left as it is rather than spoilt.
TEST(PdfDate, APdfItCannotFollowIsLeftAsItIs) {
    const std::string undated = smallPdf("");
    EXPECT_EQ(withCreationDate(undated, 1700000000), undated);
    std::string broken = smallPdf("\n/CreationDate (D:20261216033027Z)");
    broken.replace(broken.rfind("xref\n0 4"), 8, "xref\n0 X");
    EXPECT_EQ(withCreationDate(broken, std::nullopt), broken);
    std::string cut = smallPdf("\n/CreationDate (D:20261216033027Z)");
    cut.resize(cut.rfind("startxref"));
    EXPECT_EQ(withCreationDate(cut, std::nullopt), cut);
}

} // namespace
} // namespace nomogram
