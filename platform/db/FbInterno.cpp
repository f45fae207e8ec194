#include "platform/db/FbInterno.h"

#include "platform/CodePage1252.h"

#include <ibase.h>

using namespace Qt::StringLiterals;

namespace {
struct TDescricao
{
    long codigo;
    const char16_t *texto;
};

// The engine speaks English; the user reads first what went wrong in Portuguese, then the engine's
// own detail.
constexpr TDescricao g_descricoes[] = {
    {isc_io_error, u"Não foi possível abrir o arquivo do banco de dados."},
    {isc_network_error, u"Não foi possível comunicar com o servidor do banco de dados."},
    {isc_unavailable, u"O servidor do banco de dados não está disponível."},
    {isc_login, u"Usuário ou senha do banco de dados inválidos."},
    {isc_bad_db_format, u"O arquivo informado não é um banco de dados válido."},
    {isc_deadlock, u"O registro está sendo alterado por outro usuário."},
    {isc_update_conflict, u"O registro está sendo alterado por outro usuário."},
    {isc_lock_conflict, u"O registro está sendo alterado por outro usuário."},
    {isc_dsql_relation_err, u"Tabela ou visão inexistente no banco de dados."},
    {isc_dsql_field_err, u"Coluna inexistente no banco de dados."},
    {isc_unique_key_violation, u"Já existe um registro com a mesma chave."},
    {isc_no_dup, u"Já existe um registro com a mesma chave."},
    {isc_foreign_key, u"O registro está ligado a outro registro (chave estrangeira)."},
    {isc_not_valid, u"Valor inválido para a coluna (coluna obrigatória ou fora da regra)."},
    {isc_string_truncation, u"O texto é maior do que a coluna comporta."},
    {isc_arith_except, u"Valor numérico ou texto fora do tamanho da coluna."},
};

QString descricao(const std::vector<long> &pCodigos)
{
    for (const long codigo : pCodigos) {
        for (const TDescricao &d : g_descricoes) {
            if (d.codigo == codigo)
                return QString::fromUtf16(d.texto);
        }
    }
    return u"Erro no banco de dados."_s;
}

std::vector<long> codigos(const Firebird::IStatus *pStatus)
{
    std::vector<long> lista;
    const intptr_t *v = const_cast<Firebird::IStatus *>(pStatus)->getErrors();
    while (v && *v != isc_arg_end) {
        const intptr_t tipo = v[0];
        if (tipo == isc_arg_gds)
            lista.push_back(long(v[1]));
        if (tipo == isc_arg_cstring)
            v += 3;
        else
            v += 2;
    }
    return lista;
}
} // namespace

namespace FbInterno {

Firebird::IMaster *mestre()
{
    static Firebird::IMaster *const master = Firebird::fb_get_master_interface();
    return master;
}

Firebird::IUtil *util()
{
    static Firebird::IUtil *const u = mestre()->getUtilInterface();
    return u;
}

TStatus::TStatus()
    : m_status(mestre()->getStatus())
    , m_wrapper(m_status)
{}

TStatus::~TStatus()
{
    m_status->dispose();
}

bool TStatus::Falhou() const
{
    return (m_status->getState() & Firebird::IStatus::STATE_ERRORS) != 0;
}

void TStatus::Verifica()
{
    if (!Falhou())
        return;
    EBancoDados erro = erroDe(m_status);
    m_wrapper.clearException();
    throw erro;
}

EBancoDados erroDe(const Firebird::IStatus *pStatus)
{
    auto *status = const_cast<Firebird::IStatus *>(pStatus);
    char texto[2048] = {};
    util()->formatStatus(texto, sizeof texto - 1, status);
    const std::vector<long> lista = codigos(status);
    // The engine's text is ASCII but for names and values, which come in the attachment's code
    // page, WIN1252.
    const QString detalhe =
        CodePage1252::Decodifica(QByteArray(texto)).trimmed().replace(u"\n"_s, u"\r\n"_s);
    return EBancoDados(descricao(lista) + u"\r\n"_s + detalhe, lista);
}

void desfaz(Firebird::ITransaction *pTransacao, TStatus &pStatus) noexcept
{
    pTransacao->rollback(&pStatus);
    if (pStatus.Falhou())
        pTransacao->release();
}

} // namespace FbInterno
