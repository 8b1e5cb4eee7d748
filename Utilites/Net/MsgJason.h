#pragma once
// Base class of every message with a JSON body: one JSON object whose members
// are the class's slots under their wire names. The generated classes write
// and read the body; this class frames it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Stage/runtime/NullableString.h"
#include "Utilites/Json/JsonReadContext.h"
#include "Utilites/Net/MsgBase.h"

class MsgJason : public MsgBase {
public:
    MsgJason() = default;
    explicit MsgJason(JsonRaw) {}

    using MsgBase::Init;
    // The header, then, when the header gives more than 17 bytes, that many
    // bytes less 17 of UTF-8 text (trailing NULs removed) into m_szJason.
    bool Init(NativeCursor& ptr) override;
    // The header, then the text. Refused, writing nothing, when the frame
    // would not fit the frame buffers.
    bool Write(NativeCursor& ptr) override;
    bool ProcessMsg() override;
    const char* GetClassName() const override;
    MsgJason* AsJason() override { return this; }

    // Before sending: a request formats its typed fields into its slots.
    virtual void WriteJson();
    // After receipt: a reply parses its slots into its typed fields.
    virtual void InitJson();
    // The body text: the class's members in wire order, compact.
    virtual void WriteJsonBody(std::string& out) const;
    // Fills the members present in a received body (see JsonBodyReader).
    virtual bool ReadJsonBody(const nlohmann::json& body, JsonReadContext& context);
    // The same from a body parsed by JsonDom (see JsonDomReader): the same
    // members, values, log lines and verdict.
    virtual bool ReadJsonDom(const simdjson::dom::element& body, JsonReadContext& context);

    // m_nlength = UTF-8 bytes of m_szJason + 17.
    int Length();
    // WriteJson, then m_szJason = the body text, then Length.
    void WriteMsg();

    // Reads a received text into this object (built with JsonRaw): false, with
    // the class, the member and the fault logged, when the text is not a JSON
    // object or a member holds a value of another kind.
    using CreateRaw = std::function<std::unique_ptr<MsgJason>()>;
    using Create = std::function<std::unique_ptr<MsgBase>()>;

    // The checked reading: the nlohmann parse, then ReadJsonBody.
    bool ReadJsonText(std::string_view text);

    // What a received body gave.
    enum class BodyVerdict {
        NotJson,  // the syntax check refuses the text; nothing logged
        Refused,  // no object could be made, or the body was refused (logged)
        Read,     // `out` holds the object, its members read (InitJson not run)
    };
    // A received body text read into a new object made by createRaw, in one
    // parse where JsonDom can take the text, else through the syntax check
    // and the checked reading; the verdict and the object are the same.
    static BodyVerdict ReadReceivedBody(std::string_view text, const CreateRaw& createRaw,
                                        std::unique_ptr<MsgJason>& out);

    // The object a received JSON frame held by a bare MsgJason turns into: a
    // body that is JSON is read into a new object made by createRaw, which
    // takes this header and runs InitJson; no body, or a body that is not JSON
    // (logged), gives a freshly constructed object from create (when empty:
    // the factory callback's object of the number) with this number. Null
    // when no object can be made or the body is refused.
    std::unique_ptr<MsgBase> ReadJsonMsg(int nType, const CreateRaw& createRaw, const Create& create) const;
    // ReadJsonMsg with the factory callback, then the object's ProcessMsg.
    // False when no object can be made.
    bool ProcessJsonMsg(int nType, std::unique_ptr<MsgJason> (*createRaw)());

    template <class T>
    bool ProcessJsonMsg(int nType) {
        return ProcessJsonMsg(nType, [] { return std::unique_ptr<MsgJason>(std::make_unique<T>(JsonRaw{})); });
    }

    stage::NullableString m_szJason;
};
