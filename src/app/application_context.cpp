/*
 * Checks the compiled-in configuration and the embedded entry document on a dedicated thread with
 * an 8 MiB stack, then hands the result back to the caller. The checks stop at the first failure.
 */
#include "app/application_context.hpp"

#include <pthread.h>

#include <cstring>

#include "app/interface_files.hpp"
#include "app/permissions.hpp"
#include "shared/crash_reporter.hpp"

namespace app {
namespace {

constexpr std::size_t context_stack_size = 8 * 1024 * 1024;

// The order matters: the window settings must be filled in before the permission check reads their
// label.
Result<ApplicationContext> build_on_this_thread() {
  ApplicationContext context;
  if (!config::parse_version(config::version, context.version)) {
    return fail(error::AppError::internal("the configured version does not parse"));
  }
  if (!config::development_url.starts_with("http://")) {
    return fail(error::AppError::internal("the development URL does not parse"));
  }
  context.main_window = config::main_window();
  if (!permissions::check("shell.window.create", {context.main_window.label, true})) {
    return fail(error::AppError::internal("the main window is not among the granted windows"));
  }
  if (!interface_files::get("/index.html")) {
    return fail(error::AppError::internal("the embedded entry document does not decompress"));
  }
  context.content_security_policy = interface_files::content_security_policy("/index.html");
  return context;
}

}  // namespace

Result<ApplicationContext> build_application_context() {
  // The job sits on the caller's stack and starts out as a failure, so a result exists even before
  // the thread writes one.
  struct Job {
    Result<ApplicationContext> result = fail(error::AppError::internal("not built"));
  } job;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, context_stack_size);
  pthread_t thread;
  const int created = pthread_create(
      &thread, &attributes,
      [](void* data) -> void* {
        auto& work = *static_cast<Job*>(data);
        work.result = build_on_this_thread();
        // A failure is reported here on the worker thread, and it is also returned to the caller.
        if (!work.result) shared::crash_reporter::report_failure(work.result.error().user_message());
        return nullptr;
      },
      &job);
  pthread_attr_destroy(&attributes);
  if (created != 0) {
    shared::crash_reporter::fatal(std::string("unable to create thread with 8MiB stack: ") + std::strerror(created));
  }
  // Joining before the return keeps `job` alive until the thread has finished writing into it.
  pthread_join(thread, nullptr);
  return std::move(job.result);
}

}  // namespace app
