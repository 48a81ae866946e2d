// One piece of music at a time and any number of effects, from wav, mp3 and m4a files. Until `openDevice`, and on a
// machine without a device, all goes on as usual but nothing is heard.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Singleton.h"

namespace engine {

struct Music;
class Speaker;

class Audio : public Singleton<Audio> {
public:
    using Observer = std::function<void(const std::string& path)>;
    static constexpr int kNoEffect = -1;

    Audio();
    ~Audio();

    /// Returns at once, and starts SDL's audio on another thread: call it when the window is open, since SDL cannot
    /// start two of its parts at a time.
    void openDevice();

    /// Replaces the music that was playing or paused.
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// False while it is paused.
    bool isMusicPlaying() const;

    /// A number that no other effect has had, or `kNoEffect` if the file is missing or is no sound.
    int playEffect(const std::string& path, bool loop = false);

    /// `observer` is told of every sound that starts.
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    /// Tells the observer, or logs an error and answers false if the file is missing or is no sound.
    bool announce(const std::string& path) const;
    void setMusic(std::shared_ptr<Music> music);

    std::unique_ptr<Speaker> speaker_;
    std::shared_ptr<Music> music_;
    Observer observer_;
    int effectCount_ = 0;
};

}  // namespace engine
