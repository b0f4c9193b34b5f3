#pragma once

// A library part with parameters and scripts (doors, windows, skylights,
// objects, lamps, labels, zone stamps, properties): a source that is also the
// part's parameter memo and its section memo. Its parameters load from the
// library's defaults on first use; its sections from the host's part.

#include "host/api/LibraryRecords.h"
#include "parameters/ComponentParameterMemo.h"
#include "parameters/ComponentResourceMemo.h"
#include "parameters/TextDatabase.h"
#include "elements/ComponentSource.h"

#include <memory>

namespace orvanta {

class Image;

/// The base of the parametric library-part sources.
class ParametricSource : public ComponentSource, public ComponentParameterMemo, public ComponentResourceMemo {
public:
    /// A source of record and link (see ComponentSource).
    ParametricSource(const API::LibraryPart& record, const ComponentLink& link);
    /// A source of link alone (see ComponentSource).
    explicit ParametricSource(const ComponentLink& link);
    /// Copies the record, the parameters, the sections and the detail record
    /// when one is held; the value lists are built again on first use.
    ParametricSource(const ParametricSource& other);
    ~ParametricSource() override;

    /// Answers the link's index.
    std::int32_t getIndex() const override;
    /// Also compares the parameters and the sections.
    bool isSameAs(const ComponentSource& other) const override;

    /// Answers the source's link (the parameter part's library part).
    ComponentLink getComponentLink() const override;
    /// A part's defaults are its own parameters: nothing to store; answers true.
    bool storeOwnerAsDefault() override { return true; }
    /// Names the library part itself (its index) and sets useDefault.
    void fillHostReference(API::ParameterEditTarget& record, bool& useDefault) const override;
    /// Loads the parameters (mask 4) from the library's defaults of the
    /// part: a source's parameters are the part's own.
    void loadPart(std::uint64_t mask, ElementMemoStore*& store) override;
    /// Answers the link's index.
    std::int32_t getPartIndex() const override;
    /// Answers the value of the length parameter "A" (0 without one).
    double getSizeA() override;
    /// Answers the value of the length parameter "B" (0 without one).
    double getSizeB() override;
    /// Answers the host record.
    const API::LibraryPart& getPartRecord() const override;

    /// A new handle of the parameters for the host's part set-up (owned by
    /// the caller), or null when there are none or they cannot be written.
    GSHandle makeParameterHandle();

    /// Answers the master script ('1DSC'); empty when absent.
    virtual String get1DScript();
    /// Answers the 2D script ('2DSC'); empty when absent.
    virtual String get2DScript();
    /// Answers the 3D script ('3DSC'); empty when absent.
    virtual String get3DScript();
    /// Answers the comment text ('CTXT'); empty when absent.
    virtual String getTextSection();
    /// Answers the value-list script ('VLSC'); empty when absent.
    virtual String getValueListScript();
    /// Answers the interface script ('UISC'); empty when absent.
    virtual String getInterfaceScript();
    /// Answers the quoted values the value-list script lists for a parameter
    /// name (case ignored), or null; built on first use from the script as it
    /// is then, and kept for the source's life.
    virtual const TextRecord* getValueList(const String& name);
    /// A new image (owned by the caller) of the preview section 'GIFF'
    /// converted to PNG by the host; null without the section or when the
    /// host cannot convert it.
    virtual std::unique_ptr<Image> getPreview();
    /// A new image (owned by the caller) of a copy of section 'PICT'; null
    /// without the section.
    virtual std::unique_ptr<Image> getPicture();
    /// Replaces the master script.
    virtual void set1DScript(const String& text);
    /// Replaces the 2D script.
    virtual void set2DScript(const String& text);
    /// Replaces the 3D script.
    virtual void set3DScript(const String& text);
    /// Replaces the comment text.
    virtual void setTextSection(const String& text);
    /// Replaces the value-list script (the value lists already built stay).
    virtual void setValueListScript(const String& text);
    /// Replaces the interface script.
    virtual void setInterfaceScript(const String& text);
    /// Replaces the preview section 'GIFF' by "image/jpeg", a NUL and the
    /// image's JPEG data.
    virtual void setPreview(Image& image);
    /// Answers the host's detail record of the part: made zero-filled on
    /// first request and then filled by the host only when the source was
    /// read from it.
    virtual API::LibraryPartDetails& getDetails();

    /// Answers the section's text (its bytes as UTF-8); empty when absent.
    String getSectionText(std::uint32_t code);
    /// Replaces the section by text with its NUL; the library writes it.
    void setSectionText(std::uint32_t code, const String& text);
    /// Answers whether the part keeps its size when placed (detail byte 0).
    bool isFixedSize();
    /// Sets detail byte 0; answers the detail record.
    API::LibraryPartDetails& setFixedSize(bool value);
    /// Answers detail byte 2.
    bool isDetailFlag2();
    /// Sets detail byte 2; answers the detail record.
    API::LibraryPartDetails& setDetailFlag2(bool value);

private:
    std::unique_ptr<API::LibraryPartDetails> details;
    std::unique_ptr<TextDatabase> valueLists;
};

}  // namespace orvanta
