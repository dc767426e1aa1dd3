# bash completion for orvane-cli and orvane

_orvane_cli()
{
    local cur prev
    _init_completion -s || return

    case $prev in
        -o | --output)
            _filedir -d
            return
            ;;
        -p | --password-file)
            _filedir
            return
            ;;
        --format)
            COMPREPLY=($(compgen -W 'jpg bmp png tif' -- "$cur"))
            return
            ;;
        --existing)
            COMPREPLY=($(compgen -W 'overwrite rename skip stop' -- "$cur"))
            return
            ;;
        --tiff-compression)
            COMPREPLY=($(compgen -W 'deflate lzw packbits none' -- "$cur"))
            return
            ;;
        --renderer)
            COMPREPLY=($(compgen -W 'auto ghostscript poppler' -- "$cur"))
            return
            ;;
        --page-box)
            COMPREPLY=($(compgen -W 'media crop trim bleed art' -- "$cur"))
            return
            ;;
        --annotations)
            COMPREPLY=($(compgen -W 'screen print none' -- "$cur"))
            return
            ;;
        --pages)
            COMPREPLY=($(compgen -W "'All Pages' last" -- "$cur"))
            return
            ;;
        -r | --dpi | --quality | -f | --first | -l | --last | -j | --jobs | --page-timeout | --width | \
            --height | --name-pattern)
            return
            ;;
    esac
    [[ $was_split ]] && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '-o --output -r --dpi --width --height --pages -f --first -l --last
            --format --quality --gray --transparent --mono --tiff-compression --multipage
            --renderer --page-box --annotations --name-pattern --existing -p --password-file
            -R --recursive -j --jobs --page-timeout --no-antialias -q --quiet --progress
            --list-written -0 --null --count -h --help -V --version' -- "$cur"))
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi
    _filedir '@(pdf|PDF)'
}
complete -F _orvane_cli orvane-cli
