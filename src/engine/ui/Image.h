#pragma once

#include "engine/ResourceProvider.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <utility>

namespace tankyard::engine {

enum class ImageFillMethod {
    // The whole image.
    None,
    // A pie slice that starts at the top and grows clockwise; fill amount 1 is the full circle.
    Radial360,
};

// A sprite (or a plain rectangle without one) tinted by the graphic's colour, with rounded
// corners for panels and an optional radial fill for progress circles.
class Image : public Graphic {
public:
    // The resource path of the texture; empty draws a plain rectangle in the colour.
    [[nodiscard]] const std::string& Sprite() const { return sprite_; }
    // The encoded image (a PNG) loaded from that path, which the desktop decodes once per
    // distinct image; nullptr for none.
    [[nodiscard]] const std::shared_ptr<const ResourceBytes>& SpriteImage() const {
        return spriteImage_;
    }
    void SetSprite(std::string path, std::shared_ptr<const ResourceBytes> image) {
        sprite_ = std::move(path);
        spriteImage_ = std::move(image);
    }
    [[nodiscard]] ImageFillMethod FillMethod() const { return fillMethod_; }
    void SetFillMethod(ImageFillMethod method) { fillMethod_ = method; }
    // 0 to 1; values outside (and NaN) are brought into that range.
    [[nodiscard]] float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    [[nodiscard]] float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { cornerRadius_ = radius; }

private:
    std::string sprite_;
    std::shared_ptr<const ResourceBytes> spriteImage_;
    ImageFillMethod fillMethod_ = ImageFillMethod::None;
    float fillAmount_ = 1.0f;
    float cornerRadius_ = 0.0f;
};

}  // namespace tankyard::engine
