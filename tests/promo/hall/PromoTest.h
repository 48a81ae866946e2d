// The real application, and a real server on loopback that holds the example document and its pictures.
#pragma once

#include <string>
#include <vector>

#include "loopback/LoopbackServer.h"
#include "screens/ScreenTest.h"

class PromoTest : public ScreenTest {
protected:
    static constexpr const char* kDocumentPath = "/app/korvello/korvello.json";
    /// Longer than the hall waits before it advertises.
    static constexpr double kSettlingSeconds = 0.6;

    /// A file of the example server.
    static std::string readExample(const std::string& path);

    PromoTest();
    ~PromoTest() override;

    /// Starts a new run, which requests `document`. The first finds an empty store.
    void launch();
    /// These wait in real time, while the program's own time stands still.
    void awaitDocument();
    void awaitPictures(const std::vector<std::string>& names);
    /// A new run as far as the hall, with the document and the pictures of its advertisements there in time.
    void launchIntoHall();
    /// What leaving a game does.
    void returnToHall();

    /// Changes every `from` of the document, which must have one.
    void edit(const std::string& from, const std::string& to);
    /// Adds a section for the channel in use.
    void overrideWith(const std::string& sections);
    void servePicture(const std::string& name, bool isHeld = false);

    /// Where a downloaded picture lies, which is also its name on screen.
    std::string picture(const std::string& name) const;
    /// What the host has been asked to show or open since the last call, each as "method(argument, ...)".
    std::vector<std::string> takeShown();

    LoopbackServer server;
    std::string origin = server.getOrigin();
    std::string document;
    std::string channel = "marlwick";
    std::string version = "1.0.0";
    /// Otherwise the host only tells the channel and the version, and no dialog gets in the way of a tap.
    bool hasDesktopHost = false;

private:
    engine::TemporaryFolder folder_;
    std::vector<HostCall> calls_;
};
