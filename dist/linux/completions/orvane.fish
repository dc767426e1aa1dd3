# fish completion for orvane

complete -c orvane -s h -l help -d 'Show the options and exit'
complete -c orvane -l help-all -d 'Show the options with those of Qt and exit'
complete -c orvane -s v -l version -d 'Show the version and exit'
