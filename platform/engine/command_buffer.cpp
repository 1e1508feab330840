/*
 * Records rendering work as a list of commands without running any of it. Each method appends one
 * command, sets its kind and fills the fields that kind uses, leaving the others at their
 * defaults. Temporary targets are requested and released by name, and nothing here checks that the
 * two match.
 */
#include "platform/engine/command_buffer.h"

namespace engine {

void CommandBuffer::GetTemporaryRT(std::string name, int width, int height, int depth_bits, FilterMode filter,
                                   RenderTextureFormat format) {
  // The reference into the list is valid only until the next append, so each command is filled
  // before the method returns.
  RenderCommand& c = commands_.emplace_back();
  c.kind = RenderCommand::Kind::kGetTemporary;
  c.name = std::move(name);
  c.descriptor = {width, height, depth_bits, filter, format};
}

void CommandBuffer::ReleaseTemporaryRT(std::string name) {
  RenderCommand& c = commands_.emplace_back();
  c.kind = RenderCommand::Kind::kReleaseTemporary;
  c.name = std::move(name);
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination, MaterialPtr material,
                         int pass) {
  RenderCommand& c = commands_.emplace_back();
  c.kind = RenderCommand::Kind::kBlit;
  c.source = std::move(source);
  c.destination = std::move(destination);
  c.material = std::move(material);
  c.pass = pass;
}

void CommandBuffer::SetGlobalTexture(std::string name, RenderTargetIdentifier texture) {
  RenderCommand& c = commands_.emplace_back();
  c.kind = RenderCommand::Kind::kSetGlobalTexture;
  c.name = std::move(name);
  // The texture goes into the same field as the input of a blit, so a reader has to check the kind
  // before using it.
  c.source = std::move(texture);
}

void CommandBuffer::SetGlobal(std::string name, ShaderValues::Value value) {
  RenderCommand& c = commands_.emplace_back();
  c.kind = RenderCommand::Kind::kSetGlobal;
  c.name = std::move(name);
  c.value = std::move(value);
}

}  // namespace engine
