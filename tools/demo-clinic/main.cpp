// Stands in for the clinic's web service and sites, so that the app can be tried on any machine.

#include "demo-clinic/Advice.h"

#include <httplib.h>

#include <charconv>
#include <iostream>

namespace {

// Turns the command line into Options, then gives one server its routes, logger and socket options
// before it binds and listens. A request for the advice path goes through answerCode to adviceFor,
// and any other GET gets DemoPage. The loopback address keeps the server reachable from this
// machine only.
constexpr const char *Host = "127.0.0.1";
constexpr int DefaultPort = 8737;

constexpr const char *DemoPage = R"(<!DOCTYPE html>
<html lang="en"><meta charset="utf-8"><title>Tulvia demo</title>
<body style="font: italic 1.3em serif; color: #363484; max-width: 32em; margin: 4em auto">
<h1 style="color: #8C2D8C">This is the Tulvia demo</h1>
<p>A real clinic's page would open here. The demo's prices and advice are made up, and no estimate
has been requested.</p>
</body></html>
)";

struct Options
{
    int port = DefaultPort;
    bool logsRequests = false;
};

std::optional<Options> readOptions(const std::vector<std::string_view> &arguments)
{
    Options options;
    for (const std::string_view argument : arguments) {
        if (argument == "--log") {
            options.logsRequests = true;
            continue;
        }
        const char *end = argument.data() + argument.size();
        // The number is written straight into the options, so a later port replaces an earlier
        // one. Comparing stop with end rejects trailing text: "80a" parses as 80 but stops at the
        // "a".
        const auto [stop, error] = std::from_chars(argument.data(), end, options.port);
        if (error != std::errc() || stop != end || options.port < 1 || options.port > 65535)
            return std::nullopt;
    }
    return options;
}

void answerCode(const httplib::Request &request, httplib::Response &response)
{
    // For example, 2-1-0 brings treatments 12 and 10, while 1-1-0 gets a 400 because a male
    // partner needs a fourth part.
    if (const auto advice = adviceFor(request.get_param_value("resp"))) {
        response.set_content(*advice, "application/json");
    } else {
        response.status = 400;
        response.set_content("That is not an answer code.\n", "text/plain");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const auto options = readOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "Usage: tulvia-demo-clinic [--log] [PORT]\n"
                     "  --log  print each request, answer code and all\n";
        return 2;
    }

    httplib::Server server;
    server.Get(R"(/wp-content/themes/vavudevezeriz/webserviceV2\.php)", answerCode);
    // Handlers are tried in the order they were added, so this catch-all must stay last.
    server.Get(".*",
               [](const auto &, auto &response) { response.set_content(DemoPage, "text/html"); });
    if (options->logsRequests) {
        server.set_logger([](const auto &request, const auto &response) {
            // The line is joined into one string first, as requests are served on several threads
            // and separate writes could mix.
            std::cout << request.method + ' ' + request.target + ' ' +
                             std::to_string(response.status) + '\n'
                      << std::flush;
        });
    }
    // The library's default would silently share the port with another clinic.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    // Binding apart from listening lets the ready message wait until the port is held, since
    // listen_after_bind blocks while serving.
    if (!server.bind_to_port(Host, options->port)) {
        std::cerr << "The demo clinic cannot listen on " << Host << ':' << options->port << ": "
                  << std::strerror(errno) << '\n';
        return 1;
    }
    std::cout << "Demo clinic at http://" << Host << ':' << options->port
              << ". Its prices and advice are made up." << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
