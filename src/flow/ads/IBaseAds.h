// An advertisement component that can be asked to show its placement.
#pragma once

class IBaseAds {
public:
    virtual ~IBaseAds() = default;
    virtual void RequestAds() = 0;
};
