#pragma once
// The message layer between the message objects and the network plug-in's
// binding: makes requests by number, writes a message into its frame buffer
// and hands the frame over, fetches received frames and dispatches each to
// the handler registered for its number, and reads a received frame into a
// message object that then processes itself.
//
// The layer knows no message number but the ping (4): the game installs its
// policy as five callbacks, and each setter keeps the first one installed.
// Everything here runs on the main thread.
//
// Logging never shows a body: login and password requests travel in bodies.
// Frames are named in the log by their number and length only.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Net/MsgBase.h"
#include "Utilites/Net/MsgJason.h"
#include "Utilites/Net/NetworkBuffer.h"

class NetworkUtility {
public:
    // A received frame (exactly its bytes) and its number; true when the frame
    // counts as handled.
    using DProcessMsg = std::function<bool(std::span<const std::uint8_t> p, int nType)>;
    using CanDoProcessMsgCallBack = std::function<bool(int nMsgType)>;
    using IsJsonMsgCallBack = std::function<bool(int nMsgType)>;
    using RegisterProcessMsgCallBack = std::function<void()>;
    using GetMsgByTypeCallBack = NetworkBuffer::GetMsgByTypeCallBack;
    using CheckCacheMsgCallBack = std::function<void(int nSrcIndex)>;
    using CreateRawMsg = std::unique_ptr<MsgJason> (*)();

    static constexpr int kPingMsgType = 4;

    // Each installs its callback only while none is installed.
    static void SetCanDoProcessCallBack(CanDoProcessMsgCallBack callBack);
    static void SetIsJsonMsgCallBack(IsJsonMsgCallBack callBack);
    static void SetRegisterProcessMsgCallBack(RegisterProcessMsgCallBack callBack);
    static void SetGetMsgByTypeCallBack(GetMsgByTypeCallBack callBack);
    static void SetCheckCacheMsgCallBack(CheckCacheMsgCallBack callBack);

    // The first handler of a number is kept; a later one is ignored.
    static void AddProcessMsg(int nType, DProcessMsg pm);
    // The typed form: the number's frames are read as DoProcessMsg reads them
    // (filter, body kind, read) into a new T, which goes to the handler in
    // place of T::ProcessMsg; the frame's result is formed as DoProcessMsg's.
    template <class T>
    static void AddProcessMsg(int nType, std::function<bool(T&)> handler) {
        if (!handler) return;
        AddProcessMsg(nType, [handler = std::move(handler)](std::span<const std::uint8_t> p, int n) {
            T* typed = nullptr;
            Reading reading{nullptr, &ClassNameOf<T>, {}, {}};
            reading.create = [&typed] {
                auto msg = std::make_unique<T>();
                typed = msg.get();
                return std::unique_ptr<MsgBase>(std::move(msg));
            };
            if constexpr (std::is_base_of_v<MsgJason, T> && std::is_constructible_v<T, JsonRaw>) {
                reading.createRaw = [&typed] {
                    auto msg = std::make_unique<T>(JsonRaw{});
                    typed = msg.get();
                    return std::unique_ptr<MsgJason>(std::move(msg));
                };
            }
            return ReadAndProcess(p, n, reading, [&](MsgBase&) { return handler(*typed); });
        });
    }
    static int ProcessMsgCount();
    static bool HasProcessMsg(int nType);

    // Prepares the plug-in, then runs the registration callback, then (with
    // the self-test switch on) the self-test.
    static void InitSocket();

    static void ConnectServer(const std::string& szDstIP, int iPort, const std::string& szBackDstIP, int iBackPort,
                              int iIndex);
    static void ConnectServer(const std::string& szDstIP, int iPort, int iIndex);
    static bool IsConnected(int iIndex);
    static bool IsClosed(int iIndex);
    static void Close(int iIndex);

    // A new message of the number, as class T; null (logged) when the factory
    // makes none or makes an object of another class than exactly T.
    template <class T = MsgBase>
    static std::unique_ptr<T> CreateMsg(int MsgType) {
        // The class is named only in an error line: a made message costs no name.
        std::unique_ptr<MsgBase> msg = NetworkBuffer::GetMsg(MsgType, &ClassNameOf<T>, true);
        if (!msg) {
            DebugCustom::LogError(ClassNameOf<T>() + "找不到消息");
            return nullptr;
        }
        if constexpr (std::is_same_v<T, MsgBase>) {
            return msg;
        } else {
            const MsgBase& made = *msg;
            if (typeid(made) == typeid(T)) return std::unique_ptr<T>(static_cast<T*>(msg.release()));
            DebugCustom::LogError(ClassNameOf<T>() + "找不到消息: number " + std::to_string(MsgType) + " makes a " +
                                 msg->GetClassName());
            return nullptr;
        }
    }

    // Writes the message into its frame buffer and hands the frame over at
    // once. Connection 0 carries JSON and binary bodies (as the body-kind
    // callback says), connection 1 binary bodies only; any other index, a null
    // message or a frame over 65,535 bytes is refused.
    static bool SendMessage(MsgBase* msg, int iIndex);
    // Hands a finished frame to the plug-in; its length is its own length
    // field, which must lie within 17..65,535 and within the span.
    static bool SendMsg(std::span<const std::uint8_t> p, int iIndex);
    // Fetches and processes the frames that wait on the connection when the
    // call begins, in order; true when at least one was fetched.
    static bool RecvMessage(int iIndex);
    // Dispatches one received frame by its number.
    static bool ProcessMsg(std::span<const std::uint8_t> p);

    // The generic processing routine bound to a message class: filter, body
    // kind, read, process. className names the class in logs; createRaw makes
    // the object a JSON body is read into (null for a binary class).
    static bool DoProcessMsg(std::span<const std::uint8_t> p, int nType, const char* className,
                             CreateRawMsg createRaw);
    template <class T>
    static bool DoProcessMsg(std::span<const std::uint8_t> p, int nType) {
        CreateRawMsg createRaw = nullptr;
        if constexpr (std::is_base_of_v<MsgJason, T> && std::is_constructible_v<T, JsonRaw>) {
            createRaw = [] { return std::unique_ptr<MsgJason>(std::make_unique<T>(JsonRaw{})); };
        }
        return ReadAndProcess(p, nType, Reading{nullptr, &ClassNameOf<T>, {}, createRaw},
                              [](MsgBase& msg) { return msg.ProcessMsg(); });
    }

    // The self-test: every registered handler reads the receive buffer as its
    // class, processing nothing.
    static void CheckMobileMsg();

    // Debug switch: one log line per frame sent and received, with its number
    // and length.
    static inline bool LogFrames = false;
    // Told of each frame handed over (sent: true) and each frame received,
    // by its number, before it is processed; empty: no watch.
    static inline std::function<void(bool sent, int nType)> FrameWatch;

    // Tests only: no callbacks, no handlers, no factory, switches off.
    static void ResetToDefaults();

    // The class name of T as the source spells it, for logs.
    template <class T>
    static std::string ClassNameOf() {
        return Demangle(typeid(T).name());
    }

private:
    // How the generic routine makes the object a frame is read into.
    struct Reading {
        const char* className;      // for logs; null: nameOf names it
        NetworkBuffer::NameOf nameOf;  // called only when a line is written
        MsgJason::Create create;    // binary bodies, and JSON frames without a body; empty: the factory's object
        MsgJason::CreateRaw createRaw;  // JSON bodies; empty: a JSON body is not read

        std::string Name() const {
            if (nameOf != nullptr) return nameOf();
            return className != nullptr ? className : "";
        }
    };
    static bool ReadAndProcess(std::span<const std::uint8_t> p, int nType, const Reading& reading,
                               const std::function<bool(MsgBase&)>& process);
    static std::string Demangle(const char* mangled);
    static bool WriteBinary(MsgBase& msg, std::span<std::uint8_t> buffer, std::size_t& length);
};
