# A picture that the program could not draw must stop the build, and be named.

function(expect_refusal reason file content)
    file(REMOVE_RECURSE ${FOLDER})
    file(WRITE ${FOLDER}/good.svg "<svg viewBox='0 0 9 9'><circle r='4'/></svg>")
    file(WRITE ${FOLDER}/${file} "${content}")
    execute_process(COMMAND ${TOOL} ${FOLDER} ${FOLDER}/out.cpp RESULT_VARIABLE status ERROR_VARIABLE error)
    if(NOT status EQUAL 1 OR NOT error MATCHES "${file}.*${reason}" OR EXISTS ${FOLDER}/out.cpp)
        message(SEND_ERROR "${content}\ngave status ${status}: ${error}")
    endif()
endfunction()

expect_refusal("mismatch" bad.svg "<svg viewBox='0 0 9 9'><g></svg>")
expect_refusal("no viewBox" bad.svg "<svg><circle r='4'/></svg>")
expect_refusal("<text>" bad.svg "<svg viewBox='0 0 9 9'><text>A</text></svg>")
expect_refusal("filter" bad.svg "<svg viewBox='0 0 9 9'><circle r='4' filter='url(#f)'/></svg>")
expect_refusal("nowhere" bad.svg "<svg viewBox='0 0 9 9'><circle r='4' fill='url(#nowhere)'/></svg>")
expect_refusal("nothing" bad.svg [[<svg xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 9 9">
                                   <use xlink:href="good.svg#nothing"/></svg>]])
expect_refusal("a second picture" more/good.svg "<svg viewBox='0 0 9 9'/>")
expect_refusal("no drawing" families.txt "red god=#F00")
expect_refusal("no colour" families.txt "red good=#F0")
