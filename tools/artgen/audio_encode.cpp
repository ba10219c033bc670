/*
 * Encodes a Pcm buffer held in memory to a file, either as Ogg Vorbis or as ADTS AAC behind an ID3
 * tag. Both writers open the output through File, feed the encoder in small chunks and drain the
 * packets that are ready after each chunk. The first failed write clears a success flag and stops
 * the loops, so a false result can leave a partial file at the path. The AAC stream is padded to
 * whole blocks, which is why its true length is recorded in the tag.
 */
#include "tools/artgen/audio_encode.h"

#include <vo-aacenc/cmnMemory.h>
#include <vo-aacenc/voAAC.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace art::audio {

namespace {

// Owns the stdio handle, so each early return after a successful open still closes it. A failed
// open leaves f null, and put then reports a failed write.
struct File {
  FILE* f;
  explicit File(const std::string& p) : f(std::fopen(p.c_str(), "wb")) {}
  ~File() {
    if (f) std::fclose(f);
  }
  bool put(const void* data, size_t n) { return f && std::fwrite(data, 1, n, f) == n; }
};

// Clamps before scaling, because a louder sample would not fit in 16 bits. Full scale maps to
// 32767 and -32767; -32768 is never produced.
int16_t toShort(float v) {
  const float c = std::max(-1.0f, std::min(1.0f, v));
  return int16_t(std::lrint(c * 32767.0f));
}

}  // namespace

bool writeOgg(const Pcm& pcm, const std::string& path, float quality) {
  File out(path);
  if (!out.f) return false;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, pcm.channels, kRate, quality) != 0) {
    vorbis_info_clear(&vi);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x51554C4C);  // fixed serial: same input, same bytes
  bool ok = true;
  {
    // The three Vorbis headers are flushed onto pages of their own, because audio packets must
    // start on a fresh page.
    ogg_packet h, hc, hcode;
    vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
    ogg_stream_packetin(&os, &h);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hcode);
    ogg_page og;
    while (ogg_stream_flush(&os, &og) != 0) {
      ok = ok && out.put(og.header, og.header_len) && out.put(og.body, og.body_len);
    }
  }
  const size_t frames = pcm.frames();
  size_t pos = 0;
  bool eos = false;
  while (!eos && ok) {
    // The last chunk may be short, and a chunk of 0 tells libvorbis that the input has ended,
    // which leads to the page that sets eos. 10000 frames go in as 4096, 4096, 1808 and then 0.
    const size_t chunk = std::min<size_t>(4096, frames - pos);
    if (chunk == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, int(chunk));
      for (size_t i = 0; i < chunk; ++i) {
        for (int c = 0; c < pcm.channels; ++c) {
          buf[c][i] = pcm.samples[(pos + i) * pcm.channels + c];
        }
      }
      vorbis_analysis_wrote(&vd, int(chunk));
      pos += chunk;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        ogg_page og;
        while (ogg_stream_pageout(&os, &og) != 0) {
          ok = ok && out.put(og.header, og.header_len) && out.put(og.body, og.body_len);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return ok;
}

namespace {

// How many samples the encoder's look-ahead puts in front of the sound, as a decoder hands
// them back (measured against the Ogg stream of the same sound).
constexpr size_t kAacEncoderDelay = 576;

void putSyncSafe(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 21; shift >= 0; shift -= 7) out.push_back(uint8_t((v >> shift) & 0x7f));
}

// An ID3v2.4 tag with one TXXX frame "gapless" = "<samples to skip> <samples to keep>", so a
// player can drop the encoder's padding and loop the sound without a gap. ADTS readers skip
// a leading ID3 tag.
std::vector<uint8_t> gaplessTag(size_t frames) {
  std::string value = std::to_string(kAacEncoderDelay) + " " + std::to_string(frames);
  std::vector<uint8_t> body = {0x03};  // UTF-8
  for (char c : std::string("gapless")) body.push_back(uint8_t(c));
  body.push_back(0);
  for (char c : value) body.push_back(uint8_t(c));
  std::vector<uint8_t> frame = {'T', 'X', 'X', 'X'};
  putSyncSafe(frame, uint32_t(body.size()));
  // Two flag bytes finish the frame header; the size above counts only the body.
  frame.push_back(0);
  frame.push_back(0);
  frame.insert(frame.end(), body.begin(), body.end());
  std::vector<uint8_t> tag = {'I', 'D', '3', 4, 0, 0};
  putSyncSafe(tag, uint32_t(frame.size()));
  tag.insert(tag.end(), frame.begin(), frame.end());
  return tag;
}

}  // namespace

bool writeAac(const Pcm& pcm, const std::string& path, int bitRate) {
  VO_AUDIO_CODECAPI api;
  if (voGetAACEncAPI(&api) != VO_ERR_NONE) return false;
  VO_MEM_OPERATOR mem;
  mem.Alloc = cmnMemAlloc;
  mem.Copy = cmnMemCopy;
  mem.Free = cmnMemFree;
  mem.Set = cmnMemSet;
  mem.Check = cmnMemCheck;
  VO_CODEC_INIT_USERDATA user;
  user.memflag = VO_IMF_USERMEMOPERATOR;
  user.memData = &mem;
  VO_HANDLE h = nullptr;
  if (api.Init(&h, VO_AUDIO_CodingAAC, &user) != VO_ERR_NONE) return false;
  AACENC_PARAM params{};
  params.sampleRate = kRate;
  params.bitRate = bitRate;
  params.nChannels = short(pcm.channels);
  params.adtsUsed = 1;
  bool ok = api.SetParam(h, VO_PID_AAC_ENCPARAM, &params) == VO_ERR_NONE;
  File out(path);
  ok = ok && out.f;
  const std::vector<uint8_t> tag = gaplessTag(pcm.frames());
  ok = ok && out.put(tag.data(), tag.size());
  const size_t frameLen = 1024;
  // Two extra frames of silence push the encoder's look-ahead out to the end.
  const size_t frames = pcm.frames();
  // Rounds up to whole blocks, then adds the silent ones: 2646 frames give 3 + 2 = 5.
  const size_t blocks = (frames + frameLen - 1) / frameLen + 2;
  std::vector<int16_t> in(frameLen * pcm.channels);
  std::vector<uint8_t> outBuf(8192);
  for (size_t b = 0; b < blocks && ok; ++b) {
    for (size_t i = 0; i < frameLen; ++i) {
      const size_t f = b * frameLen + i;
      for (int c = 0; c < pcm.channels; ++c) {
        in[i * pcm.channels + c] = f < frames ? toShort(pcm.samples[f * pcm.channels + c]) : 0;
      }
    }
    VO_CODECBUFFER input{};
    input.Buffer = reinterpret_cast<VO_PBYTE>(in.data());
    input.Length = VO_U32(in.size() * sizeof(int16_t));
    api.SetInputData(h, &input);
    // VO_ERR_INPUT_BUFFER_SMALL is the normal way out: the encoder has used up this block and
    // wants the next. Other errors fail the whole file.
    for (;;) {
      VO_CODECBUFFER output{};
      VO_AUDIO_OUTPUTINFO info{};
      output.Buffer = outBuf.data();
      output.Length = VO_U32(outBuf.size());
      const VO_U32 rc = api.GetOutputData(h, &output, &info);
      if (rc == VO_ERR_INPUT_BUFFER_SMALL) break;
      if (rc != VO_ERR_NONE) {
        ok = false;
        break;
      }
      if (output.Length > 0) ok = ok && out.put(outBuf.data(), output.Length);
    }
  }
  api.Uninit(h);
  return ok;
}

}  // namespace art::audio
