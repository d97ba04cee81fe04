// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/SiteServer.h"

#include "common/TiloraError.h"
#include "gallery/GalleryConstants.h"
#include "gallery/GalleryWindowTexts.h"
#include "gallery/SiteFiles.h"

#include <QFile>

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace tilora {
namespace {

using namespace gallery;

// Serves one folder over HTTP on the loopback address, from a thread the library runs. The
// constructor starts the daemon, and from then on each request enters Answer, which asks
// FindSiteFile for the file and hands a response to Queue. That thread reads the folder's name
// through a pointer to m_folder, so the string must stay unchanged for as long as the daemon runs.
MHD_Result Queue(MHD_Connection* connection, unsigned int status, MHD_Response* response) {
    // MHD_NO from the handler makes the library close the connection without an answer.
    if (!response) return MHD_NO;
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    // Queuing takes a reference of the library's own, so ours is dropped whether or not the
    // queuing worked.
    MHD_destroy_response(response);
    return queued;
}

MHD_Response* EmptyResponse() { return MHD_create_response_from_buffer(0, nullptr, MHD_RESPMEM_PERSISTENT); }

// The file's own descriptor goes to the response, which sends it and closes it.
MHD_Response* FileResponse(const SiteFile& file) {
    const int descriptor = ::open(QFile::encodeName(file.path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    // The type and size are asked of the open descriptor, not of the path, so they belong to the
    // very file that is sent even if the path names another one since the lookup.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    MHD_Response* response = MHD_create_response_from_fd(static_cast<size_t>(status.st_size), descriptor);
    // Without a response nothing has taken the descriptor over, so it is still ours to close.
    if (!response) {
        ::close(descriptor);
        return nullptr;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, file.contentType.constData());
    return response;
}

// Answers each request at once: the files of the folder to GET and HEAD (the
// library leaves out the body for HEAD), 404 for any other path, 405 for any
// other method.
MHD_Result Answer(void* folder, MHD_Connection* connection, const char* url, const char* method, const char*,
                  const char*, size_t*, void**) {
    if (std::strcmp(method, kGetMethod) != 0 && std::strcmp(method, kHeadMethod) != 0) {
        MHD_Response* refusal = EmptyResponse();
        if (refusal) MHD_add_response_header(refusal, MHD_HTTP_HEADER_ALLOW, kAllowedMethods);
        return Queue(connection, MHD_HTTP_METHOD_NOT_ALLOWED, refusal);
    }
    // The library hands over the path percent-decoded, the query removed.
    const std::optional<SiteFile> file = FindSiteFile(*static_cast<const QString*>(folder), QString::fromUtf8(url));
    if (file)
        if (MHD_Response* response = FileResponse(*file)) return Queue(connection, MHD_HTTP_OK, response);
    // Also reached when the file was found but could not be opened or wrapped in a response.
    return Queue(connection, MHD_HTTP_NOT_FOUND, EmptyResponse());
}

}  // namespace

SiteServer::SiteServer(const QString& folder, QObject* parent) : QObject(parent), m_folder(folder) {
    sockaddr_in loopback{};
    loopback.sin_family = AF_INET;
    loopback.sin_port = 0;  // the system chooses
    ::inet_pton(AF_INET, kLoopbackAddress, &loopback.sin_addr);
    // Requests may arrive before the constructor returns, so m_folder has to be set before this
    // call.
    m_daemon = MHD_start_daemon(MHD_USE_AUTO_INTERNAL_THREAD, 0, nullptr, nullptr, &Answer, &m_folder,
                                MHD_OPTION_SOCK_ADDR, reinterpret_cast<sockaddr*>(&loopback), MHD_OPTION_END);
    if (!m_daemon) throw TiloraError(texts::kCannotServeText.arg(QString::fromLocal8Bit(std::strerror(errno))));
    const MHD_DaemonInfo* bound = MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT);
    // Port 0 was asked for, so the number really bound has to be read back from the daemon; 0 here
    // means it is not known.
    m_port = bound ? bound->port : 0;
    if (m_port == 0) {
        // A constructor that throws gets no destructor call, so the daemon must be stopped here.
        MHD_stop_daemon(m_daemon);
        throw TiloraError(texts::kCannotServeText.arg(texts::kNoPortText));
    }
}

// Stopping here, before the members are destroyed, ends the library's thread while m_folder still
// exists.
SiteServer::~SiteServer() { MHD_stop_daemon(m_daemon); }

QUrl SiteServer::RootUrl() const {
    QUrl root;
    root.setScheme(kHttpScheme);
    root.setHost(QLatin1String(kLoopbackAddress));
    root.setPort(m_port);
    root.setPath(QStringLiteral("/"));
    return root;
}

}  // namespace tilora
