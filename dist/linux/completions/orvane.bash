# bash completion for orvane

_orvane()
{
    local cur prev
    _init_completion || return
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-h --help --help-all -v --version' -- "$cur"))
        return
    fi
    _filedir '@(pdf|PDF)'
}
complete -F _orvane orvane
