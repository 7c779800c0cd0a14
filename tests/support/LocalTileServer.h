#pragma once
// A map tile server on 127.0.0.1 inside the test process: every GET is
// answered with one 256 x 256 PNG tile (or 404 once failing is set), and the
// request paths are recorded. Also writes the online source definitions that
// point at it.
#include <arpa/inet.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace yvd_test {

class LocalTileServer {
  public:
    LocalTileServer() : m_tile(MakeTile()) {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            listen(m_socket, 16) != 0 ||
            getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            throw std::runtime_error("cannot start the local tile server");
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LocalTileServer() {
        m_stopping = true;
        shutdown(m_socket, SHUT_RDWR);
        close(m_socket);
        m_thread.join();
    }
    LocalTileServer(const LocalTileServer &) = delete;
    LocalTileServer &operator=(const LocalTileServer &) = delete;

    int Port() const { return m_port; }
    void SetFailing(bool failing) { m_failing = failing; }
    std::vector<std::string> Requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

    // A definitions file body with one TMS source of that name per name.
    std::string Definitions(const std::vector<std::string> &names) const {
        std::string text = "<OnlineMapSources>\n";
        for (const std::string &name : names)
            text += "<Source name=\"" + name +
                    "\"><GDAL_WMS><Service name=\"TMS\"><ServerUrl>http://127.0.0.1:" +
                    std::to_string(m_port) +
                    "/${z}/${x}/${y}.png</ServerUrl></Service><DataWindow>"
                    "<UpperLeftX>-20037508.34</UpperLeftX><UpperLeftY>20037508.34</UpperLeftY>"
                    "<LowerRightX>20037508.34</LowerRightX><LowerRightY>-20037508.34</"
                    "LowerRightY><TileLevel>2</TileLevel><TileCountX>1</TileCountX>"
                    "<TileCountY>1</TileCountY><YOrigin>top</YOrigin></DataWindow>"
                    "<Projection>EPSG:3857</Projection><BlockSizeX>256</BlockSizeX>"
                    "<BlockSizeY>256</BlockSizeY><BandsCount>3</BandsCount>"
                    "<MaxConnections>1</MaxConnections></GDAL_WMS></Source>\n";
        return text + "</OnlineMapSources>\n";
    }

  private:
    static std::string MakeTile() {
        GDALAllRegister();
        GDALDatasetH memory =
            GDALCreate(GDALGetDriverByName("MEM"), "", 256, 256, 3, GDT_Byte, nullptr);
        const char *path = "/vsimem/local_tile_server.png";
        GDALClose(
            GDALCreateCopy(GDALGetDriverByName("PNG"), path, memory, 0, nullptr, nullptr, nullptr));
        GDALClose(memory);
        vsi_l_offset size = 0;
        GByte *bytes = VSIGetMemFileBuffer(path, &size, TRUE);
        std::string tile(reinterpret_cast<const char *>(bytes), std::size_t(size));
        VSIFree(bytes);
        return tile;
    }

    void Serve() {
        while (!m_stopping) {
            const int client = accept(m_socket, nullptr, nullptr);
            if (client < 0)
                continue;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = recv(client, buffer, sizeof(buffer), 0);
                if (got <= 0)
                    break;
                request.append(buffer, std::size_t(got));
            }
            const std::size_t pathStart = request.find(' ') + 1;
            {
                std::lock_guard lock(m_mutex);
                m_requests.push_back(
                    request.substr(pathStart, request.find(' ', pathStart) - pathStart));
            }
            const std::string body = m_failing ? std::string("missing") : m_tile;
            const std::string reply =
                std::string(m_failing ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n") +
                "Content-Type: " + (m_failing ? "text/plain" : "image/png") +
                "\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\nConnection: close\r\n\r\n" + body;
            for (std::size_t sent = 0; sent < reply.size();) {
                const ssize_t wrote =
                    send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (wrote <= 0)
                    break;
                sent += std::size_t(wrote);
            }
            close(client);
        }
    }

    const std::string m_tile;
    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_failing{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

} // namespace yvd_test
