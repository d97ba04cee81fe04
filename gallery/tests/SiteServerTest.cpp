// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The built-in gallery server, asked over a real connection on loopback: what
// it serves from its folder and what it refuses. The requests go out as raw
// bytes, so that "..", its encoded forms and odd methods reach it unchanged.
#include "gallery/SiteServer.h"

#include "SiteAddresses.h"
#include "gallery/GallerySite.h"
#include "gallery/GalleryRules.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace tilora {
namespace {

// Serves a temporary folder with the gallery server and asks for its files through a small
// hand-written HTTP client, then compares status, headers and body. The fixture builds the folder
// tree first and starts the server on it last. Ask sends one request to a port and hands back the
// parsed answer. The client blocks with time-outs and runs no event loop, so the server has to
// answer without help from the test's thread. The last test leaves the fixture aside and puts the
// same questions to the gallery site that the program itself opens.
constexpr int kReplyTimeoutMs = 10000;

// A status of 0 means that no connection came about or no complete head arrived, so it matches no
// expected status. A header the server did not send stays empty.
struct Reply {
    int status = 0;
    QByteArray contentType;
    QByteArray allow;
    QByteArray body;
};

// One request on a fresh connection, read to its end.
Reply Ask(quint16 port, const QByteArray& method, const QByteArray& target) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(kReplyTimeoutMs)) return {};
    // The target goes out exactly as given, so it must hold no space or line break. "Connection:
    // close" asks the server to hang up after its answer; without that the loop below would wait
    // out its time-out on a connection kept open.
    socket.write(method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    QByteArray received;
    // The time-out applies to each wait for more bytes, not to the whole answer.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(kReplyTimeoutMs))
        received += socket.readAll();
    // Bytes that arrived together with the server's close can still lie in the buffer once the
    // loop has ended.
    received += socket.readAll();
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0) return {};
    Reply reply;
    const QList<QByteArray> lines = received.left(headEnd).split('\n');
    // "HTTP/1.1 404 Not Found" splits into parts of which number 1 is "404". value() gives an
    // empty part for a malformed line, and so status 0, where an index would run past the end.
    reply.status = lines.front().split(' ').value(1).toInt();
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        // Header names are case-insensitive in HTTP, hence the lower case. Trimming the value
        // below also removes the carriage return that splitting at the line feed leaves.
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-type") reply.contentType = value;
        if (name == "allow") reply.allow = value;
    }
    // Everything after the blank line counts as body, whatever length the head declares, so a body
    // wrongly sent in answer to HEAD would show up here.
    reply.body = received.mid(headEnd + 4);
    return reply;
}

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failure here leaves only this function. SetUp goes on, but googletest does not run the
    // test body after a fatal failure in SetUp.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A site folder with a page, pictures, a file of another type, a folder
// without a page, and links leading inside and out; beside it a folder of
// secrets that no request may reach.
class SiteServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temporary.isValid());
        Write(site + "/index.html", "<p>home</p>");
        Write(site + "/tapetki/index.html", "<p>gallery</p>");
        Write(site + "/tapetki/kot.jpg", "jpeg bytes");
        Write(site + "/tapetki/MYSZ.JPEG", "more jpeg bytes");
        Write(site + "/screenshots/01.png", "png bytes");
        Write(site + "/notatki.txt", "text");
        Write(site + "/tapetki/strona.htm", "<p>other suffix</p>");
        QDir().mkpath(site + "/pusty");
        Write(outside + "/sekret.jpg", "secret");
        Write(outside + "/index.html", "<p>secret page</p>");
        // The first argument is the existing target, the second the name of the new link.
        ASSERT_TRUE(QFile::link(outside + "/sekret.jpg", site + "/na-zewnatrz.jpg"));
        ASSERT_TRUE(QFile::link(outside, site + "/obcy"));
        ASSERT_TRUE(QFile::link(site + "/tapetki/kot.jpg", site + "/kot.jpg"));
        server.emplace(site);
    }

    // The order of these members matters: both paths are built from the temporary folder, and as
    // members are destroyed in reverse, the server stops before the folder is removed.
    QTemporaryDir temporary;
    const QString site = temporary.filePath(QStringLiteral("site"));
    // A sibling of the site folder, so that "/../outside/" would lead to it if the server followed
    // "..".
    const QString outside = temporary.filePath(QStringLiteral("outside"));
    std::optional<SiteServer> server;
};

TEST_F(SiteServerTest, ServesItsOwnFilesAndRefusesEverythingElse) {
    const QByteArray html = "text/html; charset=utf-8";
    const QByteArray absoluteSecret = QFile::encodeName(outside) + "/sekret.jpg";
    const struct {
        const char* what;
        QByteArray method;
        QByteArray target;
        int status;
        // Compared only when the expected status is 200.
        QByteArray contentType;
        QByteArray body;  // for the files served
    } cases[] = {
        {"the home page", "GET", "/", 200, html, "<p>home</p>"},
        {"the gallery page", "GET", "/tapetki/", 200, html, "<p>gallery</p>"},
        {"a page by name", "GET", "/tapetki/index.html", 200, html, "<p>gallery</p>"},
        {"a picture", "GET", "/tapetki/kot.jpg", 200, "image/jpeg", "jpeg bytes"},
        {"a capital suffix", "GET", "/tapetki/MYSZ.JPEG", 200, "image/jpeg", "more jpeg bytes"},
        {"a PNG", "GET", "/screenshots/01.png", 200, "image/png", "png bytes"},
        {"a query is not part of the path", "GET", "/tapetki/kot.jpg?x=1", 200, "image/jpeg", "jpeg bytes"},
        {"a link inside the folder", "GET", "/kot.jpg", 200, "image/jpeg", "jpeg bytes"},
        {"an encoded name", "GET", "/tapetki/%6bot.jpg", 200, "image/jpeg", "jpeg bytes"},
        {"HEAD: the headers alone", "HEAD", "/tapetki/kot.jpg", 200, "image/jpeg", ""},
        {"a missing file", "GET", "/tapetki/pies.jpg", 404, "", ""},
        {"a missing folder", "GET", "/brak/", 404, "", ""},
        {"another type", "GET", "/notatki.txt", 404, "", ""},
        {"another suffix for HTML", "GET", "/tapetki/strona.htm", 404, "", ""},
        {"a folder without its slash", "GET", "/tapetki", 404, "", ""},
        {"a folder without a page: no listing", "GET", "/pusty/", 404, "", ""},
        {"..", "GET", "/../outside/sekret.jpg", 404, "", ""},
        {".. below a folder", "GET", "/tapetki/../../outside/sekret.jpg", 404, "", ""},
        {".. that stays inside", "GET", "/tapetki/../index.html", 404, "", ""},
        {".", "GET", "/./index.html", 404, "", ""},
        {"encoded ..", "GET", "/%2e%2e/outside/sekret.jpg", 404, "", ""},
        {"encoded .. in capitals", "GET", "/%2E%2E/outside/index.html", 404, "", ""},
        {"half-encoded ..", "GET", "/tapetki/.%2e/.%2e/outside/sekret.jpg", 404, "", ""},
        {"encoded slashes", "GET", "/..%2foutside%2fsekret.jpg", 404, "", ""},
        {"an empty step", "GET", "//index.html", 404, "", ""},
        {"an absolute path", "GET", absoluteSecret, 404, "", ""},
        {"an absolute path after an empty step", "GET", "/" + absoluteSecret, 404, "", ""},
        {"a link to a file outside", "GET", "/na-zewnatrz.jpg", 404, "", ""},
        {"a link to a folder outside", "GET", "/obcy/sekret.jpg", 404, "", ""},
        {"a link to a folder outside, its page", "GET", "/obcy/", 404, "", ""},
        {"HEAD of a refused path", "HEAD", "/../outside/sekret.jpg", 404, "", ""},
        {"POST", "POST", "/tapetki/kot.jpg", 405, "", ""},
        {"PUT", "PUT", "/tapetki/kot.jpg", 405, "", ""},
        {"DELETE", "DELETE", "/tapetki/kot.jpg", 405, "", ""},
        {"OPTIONS", "OPTIONS", "/", 405, "", ""},
        {"a made-up method on a path outside", "BREW", "/../outside/sekret.jpg", 405, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Reply reply = Ask(server->Port(), c.method, c.target);
        EXPECT_EQ(reply.status, c.status);
        // Checked for refusals as well: a 404 or 405 must come with an empty body.
        EXPECT_EQ(reply.body, c.body);
        if (c.status == 200) {
            EXPECT_EQ(reply.contentType, c.contentType);
        }
        if (c.status == 405) {
            // The made-up method on an outside path expects this answer too, so the method is
            // judged before the path.
            EXPECT_EQ(reply.allow, "GET, HEAD");
        }
    }
}

TEST_F(SiteServerTest, ListensOnLoopbackOnlyOnAPortTheSystemChose) {
    EXPECT_NE(server->Port(), 0);
    EXPECT_EQ(server->RootUrl().toString(), QStringLiteral("http://127.0.0.1:%1/").arg(server->Port()));
    // Every address of this machine that is not loopback refuses the connection.
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        // Only IPv4 addresses are tried; a machine with no other than loopback checks nothing in
        // this loop.
        if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol) continue;
        SCOPED_TRACE(address.toString().toStdString());
        QTcpSocket socket;
        socket.connectToHost(address, server->Port());
        EXPECT_FALSE(socket.waitForConnected(kReplyTimeoutMs));
    }
}

TEST_F(SiteServerTest, TwoServersTakeTwoPortsAndStopWithTheirObject) {
    // Declared outside the block so that it outlives the second server and can see its connection
    // close.
    QTcpSocket idle;
    {
        const SiteServer second(site);
        EXPECT_NE(second.Port(), server->Port());
        EXPECT_EQ(Ask(second.Port(), "GET", "/").status, 200);
        // This connection never sends a request, so the server is destroyed while still waiting on
        // it.
        idle.connectToHost(QHostAddress::LocalHost, second.Port());
        ASSERT_TRUE(idle.waitForConnected(kReplyTimeoutMs));
    }
    // Its connections close with it, the idle one too.
    EXPECT_TRUE(idle.state() == QAbstractSocket::UnconnectedState || idle.waitForDisconnected(kReplyTimeoutMs))
        << "the server still runs after it was destroyed";
}

// Built without a site of its own, the program serves the demo gallery drawn
// into the build tree, once per run, and its addresses follow from where.
TEST(GallerySiteOfThisRun, IsTheBuiltInGalleryOnLoopbackOnePerRun) {
    // With a configured address the expectations below, all about the loopback server, would not
    // apply.
    if (!ConfiguredSiteRootUrl().isEmpty()) GTEST_SKIP() << "built for a site of its own";
    const GallerySite site = GallerySiteOfThisRun();
    const QUrl root = site.homeUrl;
    EXPECT_EQ(root.scheme(), QStringLiteral("http"));
    EXPECT_EQ(root.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(root.path(), QStringLiteral("/"));
    // Resolving against the root keeps its host and port and replaces the path and fragment.
    EXPECT_EQ(site.pageUrl, root.resolved(QUrl(QStringLiteral("/tapetki/#tapetki"))));
    EXPECT_EQ(site.hostName, QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(MayFetchPicture(root.resolved(QUrl(QStringLiteral("/tapetki/rybka.jpg"))), site.pageUrl));

    const Reply page = Ask(quint16(root.port()), "GET", "/tapetki/");
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.contains("id=\"tapetki\"")) << "not the gallery page";
    // The system picks the port, so a second server beside the first would show as a different
    // port in the address.
    EXPECT_EQ(GallerySiteOfThisRun().pageUrl, site.pageUrl) << "a second opening started a second server";
}

}  // namespace
}  // namespace tilora
