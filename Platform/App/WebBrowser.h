#pragma once

#include <string>
#include <vector>

namespace Platform {

// Opens web pages in the desktop's own browser through an opener program (xdg-open) without
// waiting for it. What the opener prints goes to the log, never to the terminal, and Poll tells
// which pages it could not open, so that the player can be told.
class WebBrowser {
public:
    static bool IsWebAddress(const std::string& address);

    explicit WebBrowser(std::string opener = "xdg-open");
    // An opener still running is left to finish by itself.
    ~WebBrowser();
    WebBrowser(const WebBrowser&) = delete;
    WebBrowser& operator=(const WebBrowser&) = delete;

    // Starts the opener on a web address; false, with the reason logged, for any other address
    // or when the opener cannot be started.
    bool Open(const std::string& address);
    // Logs what the openers printed since the last call and answers the addresses whose opener
    // has ended in failure since. Never waits.
    std::vector<std::string> Poll();
    // Whether an opener is still running.
    bool Busy() const { return !openings_.empty(); }

private:
    struct Opening {
        std::string address;
        int pid = -1;
        int output = -1;  // what it prints, both streams, non-blocking
        std::string partLine;
    };
    // Logs the whole lines read; at the end, the rest too.
    void Drain(Opening& opening, bool ended);

    std::string opener_;
    std::string name_;  // its file name, which starts the lines it prints in the log
    std::vector<Opening> openings_;
};

}  // namespace Platform
