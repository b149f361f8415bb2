#include "support/FakePasteboard.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

using namespace quillary::test;
using namespace Qt::StringLiterals;

namespace {

QByteArray utf16(const QString& text) {
    return QStringEncoder(QStringEncoder::Utf16LE).encode(text);
}

} // namespace

TEST(PasteboardTest, stringIsTheBestPlainTextOffered) {
    const struct {
        FakePasteboard board;
        std::optional<QString> expected;
    } cases[] = {
        {{}, {}},
        {{{u"image/png"_s, "x"}}, {}},
        {{{u"text/plain"_s, "plain"}, {u"UTF8_STRING"_s, "utf8"}}, u"utf8"_s},
        {{{u"UTF8_STRING"_s, "utf8"},
          {u"text/plain;charset=utf-8"_s, "Gr\xc3\xb6\xc3\x9f"
                                          "e"}},
         u"Größe"_s},
        {{{u"public.utf8-plain-text"_s, QByteArray("ends\0", 5)}, {u"text/plain"_s, "x"}}, u"ends"_s},
        {{{u"text/plain"_s, ""}}, u""_s},
    };
    for (auto [board, expected] : cases) EXPECT_EQ(board.string(), expected);
}

TEST(PasteboardTest, urlsAreFilesFirstThenAddresses) {
    const struct {
        const char* what;
        FakePasteboard board;
        QStringList expected;
    } cases[] = {
        {"nothing", {{u"text/plain"_s, "http://not.offered"}}, {}},
        {"a list as the standard writes it",
         {{u"text/uri-list"_s, "# files\r\nfile:///a%20b.png\r\n\r\nhttps://x.example/%C3%BC;[1]\r\n"}},
         {u"file:///a%20b.png"_s, u"https://x.example/%C3%BC;[1]"_s}},
        {"a file manager's list comes first, nothing twice",
         {{u"text/uri-list"_s, "file:///b\r\nfile:///a"},
          {u"x-special/gnome-copied-files"_s, "copy\nfile:///a\nfile:///c"}},
         {u"file:///a"_s, u"file:///c"_s, u"file:///b"_s}},
        {"cut files", {{u"x-special/gnome-copied-files"_s, QByteArray("cut\nfile:///a\0", 14)}}, {u"file:///a"_s}},
        {"names that are no text", {{u"text/uri-list"_s, "file:///%FF.png"}}, {u"file:///%FF.png"_s}},
        {"a browser's link",
         {{u"text/x-moz-url"_s, utf16(u"https://x.example/a.png\nTitle"_s)}},
         {u"https://x.example/a.png"_s}},
        {"a browser's picture",
         {{u"text/html"_s, "<meta charset=utf-8><IMG class='src=no' data-src=\"no\" alt=x\n src = "
                           "'https://x.example/p?a=1&amp;b=2' >"}},
         {u"https://x.example/p?a=1&b=2"_s}},
        {"a picture without quotes",
         {{u"text/html"_s, "<img src=https://x.example/p.png>"}},
         {u"https://x.example/p.png"_s}},
        {"wide HTML",
         {{u"text/html"_s, QByteArray("\xFF\xFE") + utf16(u"<img src=\"http://x.example/w\">"_s)}},
         {u"http://x.example/w"_s}},
        {"data, relative and broken addresses are none",
         {{u"text/html"_s, "<img src=\"data:image/png;base64,AAAA\">"}, {u"text/uri-list"_s, "relative/path\r\n"}},
         {}},
        {"an unfinished tag", {{u"text/html"_s, "<img src="}}, {}},
    };
    for (auto [what, board, expected] : cases) {
        QStringList found;
        for (const QUrl& url : board.urls()) found.append(QString::fromLatin1(url.toEncoded()));
        EXPECT_EQ(found, expected) << what << ": " << found.join(u' ').toStdString();
    }
}

TEST(Pasteboard, TellsWhereOnTheWebAPictureWasFound) {
    struct {
        std::string what;
        FakePasteboard board;
        quillary::WebOrigin expected;
    } cases[] = {
        {"a browser's copy",
         {{u"text/html"_s, "<meta charset=utf-8><img src=\"https://cdn.example/a.png?w=2&amp;h=3\" alt=\"\">"},
          {u"chromium/x-source-url"_s, "https://x.example/page#top"}},
         {u"https://x.example/page#top"_s, u"https://cdn.example/a.png?w=2&h=3"_s}},
        {"a picture's address told by its page",
         {{u"text/html"_s, "<img src='../i/b.png'>"}, {u"chromium/x-source-url"_s, "https://x.example/p/q"}},
         {u"https://x.example/p/q"_s, u"https://x.example/i/b.png"_s}},
        {"a drag of a picture that is a link",
         {{u"text/x-moz-url"_s, utf16(u"https://x.example/article\nAn article"_s)},
          {u"text/html"_s, "<a href=\"/article\"><img src=\"https://x.example/c\"></a>"}},
         {u"https://x.example/article"_s, u"https://x.example/c"_s}},
        {"a link to a picture",
         {{u"text/x-moz-url"_s, utf16(u"http://x.example/D.JPG?1\nD"_s)},
          {u"text/uri-list"_s, "http://x.example/D.JPG?1\r\n"}},
         {{}, u"http://x.example/D.JPG?1"_s}},
        {"secrets are left out",
         {{u"text/html"_s, "<img src=\"https://me:word@x.example/e.png\">"}},
         {{}, u"https://x.example/e.png"_s}},
        {"nothing on the web",
         {{u"text/html"_s, "<img src=\"file:///etc/f.png\">"},
          {u"text/x-moz-url"_s, utf16(u"javascript:alert(1)\nx"_s)},
          {u"chromium/x-source-url"_s, "https://x.example/" + QByteArray(3000, 'a')},
          {u"text/uri-list"_s, "file:///home/f.png\r\n"}},
         {}},
    };
    for (auto& [what, board, expected] : cases) {
        const quillary::WebOrigin found = board.webOrigin();
        EXPECT_EQ(found.page, expected.page) << what;
        EXPECT_EQ(found.address, expected.address) << what;
    }
}
